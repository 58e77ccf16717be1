#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

class Win32Module final : public Module {
public:
    std::string exePath() override {
        // GetModuleFileName cuts silently and returns the buffer size when the path does not fit.
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (n < path.size()) return narrow(std::wstring_view(path.data(), n));
            path.resize(path.size() * 2);
        }
    }

    bool samePath(const std::string& a, const std::string& b) override {
        return base::win32::samePath(widen(a), widen(b));
    }
};

}  // namespace

Module& module() {
    static Win32Module instance;
    return instance;
}

}  // namespace platform::win32
