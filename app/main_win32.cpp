// Program start on Windows: the real system services, the nine windows, the
// message loop. The process ends when the loop returns.
#include <windows.h>

#include "app/main_window.h"
#include "platform/win32/services.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::install(platform::win32::services());
    tk::application.initialize();
    CreateWindowSet();
    tk::application.run();
    // Free the windows while the system services still stand.
    tk::application.destroyForms();
    return 0;
}
