#pragma once
#include "platform/platform.h"

namespace platform::win32 {

// The real system calls; objects live for the whole program.
Services& services();

}  // namespace platform::win32
