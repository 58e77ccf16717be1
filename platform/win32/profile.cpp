#include "platform/win32/impl.h"
#include "platform/win32/text.h"

namespace platform::win32 {
namespace {

class Win32Profile final : public Profile {
public:
    std::string readString(const std::string& file, const std::string& section, const std::string& key,
                           const std::string& fallback) override {
        // One character of the 2048 goes to the terminating zero.
        wchar_t value[2048];
        const DWORD n = GetPrivateProfileStringW(widen(section).c_str(), widen(key).c_str(), widen(fallback).c_str(),
                                                 value, 2048, widen(file).c_str());
        return narrow(std::wstring_view(value, n));
    }

    bool writeString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override {
        return WritePrivateProfileStringW(widen(section).c_str(), widen(key).c_str(), widen(value).c_str(),
                                          widen(file).c_str()) != 0;
    }
};

}  // namespace

Profile& profile() {
    static Win32Profile instance;
    return instance;
}

}  // namespace platform::win32
