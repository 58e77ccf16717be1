#include "base/win32/resources.h"
#include "platform/win32/impl.h"

#include <mmsystem.h>

namespace platform::win32 {
namespace {

// winmm, with the libraries it imports, is loaded at the first sound rather
// than at every start.
BOOL playSound(LPCWSTR sound, UINT flags) {
    static const auto call = systemFunction<decltype(&sndPlaySoundW)>(L"winmm.dll", "sndPlaySoundW");
    return call ? call(sound, flags) : FALSE;
}

class Win32Sound final : public Sound {
public:
    bool playResource(const std::string& name, std::uint32_t flags) override {
        // A resource of the program's own module stays mapped for the whole run,
        // so the sound may go on playing from it after this returns.
        const auto bytes = base::win32::rcData(name);
        if (bytes.data() == nullptr) return false;
        return playSound(reinterpret_cast<LPCWSTR>(bytes.data()), flags) != 0;
    }

    bool stop() override { return playSound(nullptr, SND_ASYNC) != 0; }
};

}  // namespace

Sound& sound() {
    static Win32Sound instance;
    return instance;
}

}  // namespace platform::win32
