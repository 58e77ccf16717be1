#pragma once
// The system's reasons for failed calls.
#include <windows.h>

#include <string>

#include "base/error.h"

namespace base::win32 {

// The system's message for an error code, without the line break.
std::string errorText(DWORD code);

// A call that failed, raised: what was tried, then the system's reason.
class SystemError : public base::Error {
public:
    SystemError(const std::string& action, DWORD code);
    DWORD code() const { return code_; }

private:
    DWORD code_;
};

}  // namespace base::win32
