#include "platform/platform.h"

#include "base/error.h"

namespace platform {

namespace {
Services* installed = nullptr;
}

Services& os() {
    if (installed == nullptr) throw base::Error("platform services used before install()");
    return *installed;
}

// Only the address is kept, so services must outlive every use through os().
void install(Services& services) { installed = &services; }

}  // namespace platform
