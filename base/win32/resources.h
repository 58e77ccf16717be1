#pragma once
// The program's own module and the resources it carries.
#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace base::win32 {

HINSTANCE instance();

// The bytes of one of the program's RT_RCDATA resources; empty where there
// is none. They stay valid while the program runs.
std::span<const std::uint8_t> rcData(std::string_view name);

}  // namespace base::win32
