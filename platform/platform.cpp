/*
 * Keeps the process-wide services that install() sets and os() returns.
 */
#include "platform/platform.h"

#include <stdexcept>

namespace platform {

namespace {
Services* installed = nullptr;
}

Services& os() {
    if (installed == nullptr) throw std::logic_error("platform services used before install()");
    return *installed;
}

// Only the address is kept, so services must outlive every use through os().
void install(Services& services) { installed = &services; }

}  // namespace platform
