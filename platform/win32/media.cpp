/*
 * Plays media files through MCI commands. Opening a file yields a device id, which travels as a
 * raw handle and comes back into play, stop, mode and close. The commands go through one lazily
 * loaded entry point, and play, stop and a failed open turn its code into a SysError.
 */
#include "platform/win32/impl.h"

#include <mmsystem.h>

namespace platform::win32 {
namespace {

// winmm, with the libraries it imports, is loaded at the first media command
// rather than at every start. Without it every command fails as a driver
// that cannot be loaded.
MCIERROR sendCommand(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parms) {
    static const auto call = systemFunction<decltype(&mciSendCommandW)>(L"winmm.dll", "mciSendCommandW");
    return call ? call(device, message, flags, parms) : MCIERR_CANNOT_LOAD_DRIVER;
}

// Zero is MCI's success code and gives an empty SysError. The text starts out empty, so a code
// that cannot be described still reaches the caller as a number.
SysError mciError(MCIERROR code) {
    if (code == 0) return {};
    static const auto describe =
        systemFunction<decltype(&mciGetErrorStringW)>(L"winmm.dll", "mciGetErrorStringW");
    wchar_t text[256] = L"";
    if (describe) describe(code, text, 256);
    return {static_cast<long>(code), narrow(text)};
}

MCIDEVICEID toDevice(RawHandle device) { return static_cast<MCIDEVICEID>(device); }

class Win32Media final : public Media {
public:
    Result<Owned<Media>> open(const std::string& file) override {
        const std::wstring element = widen(file);
        MCI_OPEN_PARMSW parms{};
        parms.lpstrElementName = element.c_str();
        // No device exists yet, hence id 0. With an element name and no device type, MCI chooses
        // the device from the file itself, mostly by its extension. The structure just points into
        // element, which must therefore live until the call returns.
        if (const MCIERROR rc = sendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&parms)))
            return {{}, mciError(rc)};
        return {{*this, parms.wDeviceID}, {}};
    }

    SysError play(RawHandle device) override {
        MCI_PLAY_PARMS parms{};
        parms.dwFrom = 0;
        // MCI_FROM makes dwFrom count: each play starts at the beginning, where a play without it
        // would go on from the current position. Without MCI_WAIT the command returns while the
        // media is still playing, so its end has to be found through mode().
        return mciError(sendCommand(toDevice(device), MCI_PLAY, MCI_FROM, reinterpret_cast<DWORD_PTR>(&parms)));
    }

    SysError stop(RawHandle device) override {
        MCI_GENERIC_PARMS parms{};
        return mciError(sendCommand(toDevice(device), MCI_STOP, 0, reinterpret_cast<DWORD_PTR>(&parms)));
    }

    MediaMode mode(RawHandle device) override {
        MCI_STATUS_PARMS parms{};
        parms.dwItem = MCI_STATUS_MODE;
        // A failed query reads as other, so an error is never taken for a device that has stopped.
        if (sendCommand(toDevice(device), MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&parms)) != 0)
            return MediaMode::other;
        switch (parms.dwReturn) {
            case MCI_MODE_STOP: return MediaMode::stopped;
            case MCI_MODE_PLAY: return MediaMode::playing;
            default: return MediaMode::other;
        }
    }

    void close(RawHandle device) override {
        MCI_GENERIC_PARMS parms{};
        sendCommand(toDevice(device), MCI_CLOSE, 0, reinterpret_cast<DWORD_PTR>(&parms));
    }
};

}  // namespace

Media& media() {
    static Win32Media instance;
    return instance;
}

}  // namespace platform::win32
