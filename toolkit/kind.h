#pragma once
// The kinds of control, and what the widget layer knows of each whatever the
// backend. A backend keeps its own table of what it does for each kind,
// indexed the same way.

#include <array>
#include <cstddef>

namespace tk {

enum class Kind {
    Form, Label, Button, GroupBox, ComboBox, Edit, CheckBox, RadioButton,
    TrackBar, PageControl, TabSheet, ListBox, DateTimePicker, Image,
};
inline constexpr std::size_t kindCount = std::size_t(Kind::Image) + 1;  // the last kind, plus one

struct KindTraits {
    Kind kind;
    bool form;      // a top-level window, parent of the others
    bool windowed;  // a window of its own; otherwise its parent paints it
    bool tabStop;   // the Tab key moves the focus to it
};

inline constexpr std::array<KindTraits, kindCount> kindTraits{{
    {.kind = Kind::Form, .form = true, .windowed = true, .tabStop = false},
    {.kind = Kind::Label, .form = false, .windowed = false, .tabStop = false},
    {.kind = Kind::Button, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::GroupBox, .form = false, .windowed = true, .tabStop = false},
    {.kind = Kind::ComboBox, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::Edit, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::CheckBox, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::RadioButton, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::TrackBar, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::PageControl, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::TabSheet, .form = false, .windowed = true, .tabStop = false},
    {.kind = Kind::ListBox, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::DateTimePicker, .form = false, .windowed = true, .tabStop = true},
    {.kind = Kind::Image, .form = false, .windowed = false, .tabStop = false},
}};

// A table of one entry per kind, each at the index of its kind.
template <class Entry>
constexpr bool inKindOrder(const std::array<Entry, kindCount>& table) {
    for (std::size_t i = 0; i < kindCount; ++i) {
        if (table[i].kind != Kind(i)) return false;
    }
    return true;
}
static_assert(inKindOrder(kindTraits));

constexpr const KindTraits& traitsOf(Kind k) { return kindTraits[std::size_t(k)]; }

}  // namespace tk
