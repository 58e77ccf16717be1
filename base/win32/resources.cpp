/*
 * Gives read-only access to raw data resources embedded in the program's executable.
 */
#include "base/win32/resources.h"

#include "base/win32/text.h"

namespace base::win32 {

HINSTANCE instance() {
    static const HINSTANCE self = GetModuleHandleW(nullptr);
    return self;
}

// The span views the mapped resource without copying, so nothing is freed. It is empty when the
// resource is missing or cannot be loaded.
std::span<const std::uint8_t> rcData(std::string_view name) {
    const HMODULE self = instance();
    const HRSRC found = FindResourceW(self, widen(name).c_str(), RT_RCDATA);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(self, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    // Resources of the program's own module stay mapped until it ends.
    return {static_cast<const std::uint8_t*>(data), SizeofResource(self, found)};
}

}  // namespace base::win32
