// Program start on Windows: the real system services, the nine windows, the
// message loop. The process ends when the loop returns.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

#include "app/main_window.h"
#include "platform/win32/services.h"

// What runs when an exception finds no handler. The runtime's own handler
// names the exception's type through the C++ demangler, about 45 KB of code
// and tables; this one writes the same lines to the standard error with the
// type's name as the compiler spells it ("St13runtime_error"), and ends the
// program the same way. Defined here, it keeps the runtime's from being
// linked into Morvane.exe; the test programs keep the runtime's.
namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool terminating = false;
    if (terminating) {
        std::fputs("terminate called recursively\n", stderr);
        std::abort();
    }
    terminating = true;
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        std::fputs("terminate called after throwing an instance of '", stderr);
        std::fputs(type->name(), stderr);
        std::fputs("'\n", stderr);
        try {
            throw;
        } catch (const std::exception& e) {
            std::fputs("  what():  ", stderr);
            std::fputs(e.what(), stderr);
            std::fputs("\n", stderr);
        } catch (...) {
        }
    } else {
        std::fputs("terminate called without an active exception\n", stderr);
    }
    std::abort();
}

}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::install(platform::win32::services());
    tk::application.initialize();
    CreateWindowSet();
    tk::application.run();
    // Free the windows while the system services still stand.
    tk::application.destroyForms();
    return 0;
}
