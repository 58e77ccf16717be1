#include "platform/win32/impl.h"
#include "platform/win32/text.h"

#include <mmsystem.h>

namespace platform::win32 {
namespace {

class Win32Sound final : public Sound {
public:
    bool playResource(const std::string& name, std::uint32_t flags) override {
        // A resource of the program's own module stays mapped for the whole run,
        // so the sound may go on playing from it after this returns.
        const HMODULE self = GetModuleHandleW(nullptr);
        const HRSRC found = FindResourceW(self, widen(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
        if (found == nullptr) return false;
        const HGLOBAL loaded = LoadResource(self, found);
        const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
        if (bytes == nullptr) return false;
        return sndPlaySoundW(static_cast<LPCWSTR>(bytes), flags) != 0;
    }

    bool stop() override { return sndPlaySoundW(nullptr, SND_ASYNC) != 0; }
};

}  // namespace

Sound& sound() {
    static Win32Sound instance;
    return instance;
}

}  // namespace platform::win32
