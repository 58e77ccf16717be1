#include "base/win32/error.h"

#include "base/win32/text.h"

namespace base::win32 {

std::string errorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer != nullptr ? buffer : L"", n);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    return narrow(text);
}

namespace {

// Code 0 is a call refused without a reason (a hook or a window procedure
// said no); "The operation completed successfully" would mislead.
std::string describe(const std::string& action, DWORD code) {
    if (code == 0) return action;
    const std::string reason = errorText(code);
    return reason.empty() ? action + " (error " + std::to_string(code) + ")" : action + ": " + reason;
}

}  // namespace

SystemError::SystemError(const std::string& action, DWORD code)
    : base::Error(describe(action, code)), code_(code) {}

}  // namespace base::win32
