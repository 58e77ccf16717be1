// Whether the program's windows leak: its GDI objects and windows are counted
// before and after 10,000 repaints of the main window, 1,000 skin changes and
// 1,000 openings and closings of every other window. The goal is no growth.
// A count that cannot be read is a failed measurement, never "no growth":
// the exit status is 1 after growth, 2 after a failed measurement.
#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "platform/win32/services.h"
#include "toolkit/application.h"

namespace {

// The main window of the window set this program makes.
TForm1* Form1 = nullptr;

// One entry of the GDI handle table that the process environment block
// points to; an entry in use has a type.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);

// The process's GDI objects, or -1 when they cannot be counted. Windows
// answers GetGuiResources; Wine answers 0 there but keeps the table, one per
// process, stock objects included, so a table with no object in use is not
// the table.
long gdiObjects() {
    if (const DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return long(n);
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION info{};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof info, nullptr) != 0) return -1;
    const auto* peb = reinterpret_cast<const std::uint8_t*>(info.PebBaseAddress);
    const auto* table =
        *reinterpret_cast<const GdiHandleEntry* const*>(peb + (sizeof(void*) == 8 ? 0xF8 : 0x94));
    if (!table) return -1;
    long n = 0;
    for (std::size_t i = 0; i < 0x10000; ++i) n += table[i].type != 0;
    return n > 0 ? n : -1;
}

// Window enumeration callbacks are stdcall on i686, which lambdas cannot be.
BOOL CALLBACK countWindow(HWND, LPARAM p) {
    ++*reinterpret_cast<long*>(p);
    return TRUE;
}

BOOL CALLBACK countWithChildren(HWND h, LPARAM p) {
    countWindow(h, p);
    EnumChildWindows(h, countWindow, p);
    return TRUE;
}

// The thread's windows: top-level ones and all their descendants; -1 when
// the enumeration fails (it also fails when it finds no window, and the main
// window is shown throughout).
long windows() {
    long n = 0;
    if (!EnumThreadWindows(GetCurrentThreadId(), countWithChildren, reinterpret_cast<LPARAM>(&n))) return -1;
    return n;
}

void settle() {
    for (int i = 0; i < 3; ++i) tk::application.processMessages();
}

HWND mainWindow() { return reinterpret_cast<HWND>(Form1->handle()); }

void repaint() {
    RedrawWindow(mainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

struct Phase {
    const char* what;
    int times;
    std::function<void(int)> step;
};

}  // namespace

int wmain() {
    platform::install(platform::win32::services());
    tk::application.initialize();
    Form1 = &CreateWindowSet().Form1;
    Form1->show();
    settle();

    std::vector<tk::Form*> others;
    for (tk::Form* f : tk::application.forms()) {
        if (f != Form1) others.push_back(f);
    }
    const Phase phases[] = {
        {"repaints of the main window", 10000, [](int) { repaint(); }},
        {"skin changes", 1000,
         [](int i) {
             Form1->ChangeSkin(i % 6);
             repaint();
             settle();
         }},
        {"openings and closings of every other window", 1000,
         [&](int) {
             for (tk::Form* f : others) {
                 f->show();
                 settle();
                 f->close();
                 settle();
             }
         }},
    };

    bool grew = false, failed = false;
    std::printf("%-50s %8s %8s %8s %8s\n", "", "GDI", "objects", "windows", "");
    std::printf("%-50s %8s %8s %8s %8s\n", "phase", "before", "after", "before", "after");
    for (const Phase& p : phases) {
        // A first round of every skin and window: what is made once and kept
        // (fonts, brushes, windows made when first shown) is no growth.
        constexpr int warmUp = 6;
        for (int i = 0; i < warmUp; ++i) p.step(i);
        settle();
        const long gdiBefore = gdiObjects(), windowsBefore = windows();
        for (int i = warmUp; i < warmUp + p.times; ++i) p.step(i);
        settle();
        const long gdiAfter = gdiObjects(), windowsAfter = windows();
        // Growth is judged only between two readable counts.
        const bool gdiRead = gdiBefore >= 0 && gdiAfter >= 0, windowsRead = windowsBefore >= 0 && windowsAfter >= 0;
        const bool growth = (gdiRead && gdiAfter > gdiBefore) || (windowsRead && windowsAfter > windowsBefore);
        const bool unreadable = !gdiRead || !windowsRead;
        grew = grew || growth;
        failed = failed || unreadable;
        const char* verdict = growth && unreadable ? "GROWTH; MEASUREMENT FAILED (-1: not counted)"
                              : growth             ? "GROWTH"
                              : unreadable         ? "MEASUREMENT FAILED (-1: not counted)"
                                                   : "no growth";
        std::printf("%5d %-44s %8ld %8ld %8ld %8ld  %s\n", p.times, p.what, gdiBefore, gdiAfter, windowsBefore,
                    windowsAfter, verdict);
        std::fflush(stdout);
    }
    tk::application.destroyForms();
    if (grew) std::printf("handle soak: GOAL NOT MET (growth)\n");
    if (failed) std::printf("handle soak: MEASUREMENT FAILED (a count could not be read)\n");
    if (!grew && !failed) std::printf("handle soak: goal met\n");
    return grew ? 1 : failed ? 2 : 0;
}
