#pragma once
// The program a stored command names: the path quoted, or unquoted as
// values stored by earlier versions hold it.

#include <string_view>

namespace base {

template <class Char>
constexpr std::basic_string_view<Char> CommandPath(std::basic_string_view<Char> value) {
    const bool quoted = value.size() >= 2 && value.front() == Char('"') && value.back() == Char('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace base
