/*
 * Opens files through ShellExecuteW, which is looked up in shell32.dll at the first call and kept
 * in a static, so a failed lookup is not tried again.
 */
#include "platform/win32/impl.h"

#include <shellapi.h>

namespace platform::win32 {
namespace {

class Win32Shell final : public Shell {
public:
    std::intptr_t shellExecute(WindowHandle owner, const std::optional<std::string>& operation,
                               const std::string& file, const std::string& parameters,
                               const std::optional<std::string>& directory, int showCommand) override {
        static const auto call = systemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
        // ShellExecuteW reports success with values above 32; this code is 32, so one comparison
        // covers both failures.
        if (!call) return SE_ERR_DLLNOTFOUND;
        // The strings are named because c_str() must stay valid until the call returns; an absent
        // value goes in as null.
        const std::wstring op = operation ? widen(*operation) : std::wstring();
        const std::wstring dir = directory ? widen(*directory) : std::wstring();
        const HINSTANCE result =
            call(reinterpret_cast<HWND>(owner), operation ? op.c_str() : nullptr, widen(file).c_str(),
                 widen(parameters).c_str(), directory ? dir.c_str() : nullptr, showCommand);
        return reinterpret_cast<std::intptr_t>(result);
    }
};

}  // namespace

Shell& shell() {
    static Win32Shell instance;
    return instance;
}

}  // namespace platform::win32
