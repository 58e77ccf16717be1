#pragma once
// Value types of the widget layer.

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tk {

// A colour as Windows stores it: 0x00BBGGRR. Values with the top bit set name
// a system colour by its index (the backend resolves them).
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}
constexpr Color systemColor(int index) { return 0x80000000u | Color(index); }
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clWhite = rgb(255, 255, 255);
constexpr Color clCream = rgb(255, 251, 240);
constexpr Color clNavy = rgb(0, 0, 128);
constexpr Color clBlue = rgb(0, 0, 255);
constexpr Color clWindowText = systemColor(8);  // COLOR_WINDOWTEXT
constexpr Color clBtnFace = systemColor(15);    // COLOR_BTNFACE
constexpr Color clWindow = systemColor(5);      // COLOR_WINDOW
// "Take the parent's colour": a label's background, say.
constexpr Color clParent = 0x1FFFFFFFu;

struct Font {
    std::string name = "MS Sans Serif";
    int height = -11;  // negative: character height in pixels at 96 dpi
    Color color = clWindowText;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// A decoded picture: top-down rows of 0x00RRGGBB pixels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t pixel(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const Picture&) const = default;
};

// A picture, or the name of a picture resource of the program decoded when
// the picture is first asked for: a start decodes only the pictures it
// shows. The name is kept, not copied: a literal or a constant of
// resources/resource_ids.h.
class LazyPicture {
public:
    LazyPicture() = default;
    // A resource named wins over the picture.
    explicit LazyPicture(std::string_view resource, Picture p = {}) : picture_(std::move(p)), resource_(resource) {}
    const Picture& get() const;
    void set(Picture p) {
        picture_ = std::move(p);
        resource_ = {};
    }
    void setResource(std::string_view name) {
        picture_ = {};
        resource_ = name;
    }

private:
    mutable Picture picture_;
    mutable std::string_view resource_;  // not decoded yet
};

// Where a control sits in its parent, in 96-dpi pixels.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

enum class Cursor { Default, HandPoint };

// A handler slot that is never empty: unset handlers do nothing. It keeps
// the callable in place, with a stub that calls it: a lambda capturing
// `this`, and at most one more pointer or number, as the windows set their
// handlers. Anything larger, or anything that owns resources, is refused
// when it is assigned, since it would have to live elsewhere.
template <class Signature>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    template <class F>
    Event& operator=(F f) {
        static_assert(sizeof(F) <= sizeof(storage_) && alignof(F) <= alignof(void*),
                      "a handler holds `this` and one more pointer at most");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "a handler owns nothing: it is copied as bytes and never destroyed");
        std::construct_at(reinterpret_cast<F*>(storage_), f);
        call_ = [](const void* stored, A... a) -> R { return (*std::launder(static_cast<const F*>(stored)))(a...); };
        return *this;
    }
    R operator()(A... a) const { return call_(storage_, a...); }

private:
    alignas(void*) unsigned char storage_[2 * sizeof(void*)] = {};
    R (*call_)(const void*, A...) = [](const void*, A...) { return R(); };
};

}  // namespace tk
