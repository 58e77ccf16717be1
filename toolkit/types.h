#pragma once
// Value types of the widget layer.

#include <cstdint>
#include <functional>
#include <string>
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

// Where a control sits in its parent, in 96-dpi pixels.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

enum class Cursor { Default, HandPoint };

// A handler slot that is never empty: unset handlers do nothing.
template <class Signature>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    Event() : fn_([](A...) { return R(); }) {}
    template <class F>
    Event& operator=(F f) {
        fn_ = std::move(f);
        return *this;
    }
    R operator()(A... a) const { return fn_(a...); }

private:
    std::function<R(A...)> fn_;
};

}  // namespace tk
