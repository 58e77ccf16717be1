// The program on the oldest Windows it claims, 7, and at 144 dpi there: the
// functions newer than Windows 7 are refused to the program's loader (the
// run's --windows-7), so the DPI of windows comes from the system's device
// context and window frames from the plain frame calculation. These suites
// run only in the ctest entries that start the program that way.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/win32/library.h"
#include "toolkit/application.h"
#include "toolkit/win32/metrics.h"
#include "toolkit/win32/peers.h"
#include "win/test_run.h"

namespace {

TEST(Windows7, TheNewerFunctionsAreRefusedThoughTheSystemHasThem) {
    if (!testrun::windows7()) GTEST_SKIP() << "run with --windows-7";
    for (const auto& f : testrun::newerThanWindows7()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(base::win32::systemFunction<FARPROC>(f.library, f.name), nullptr);
    }
    // The system has them (but for QueryUnbiasedInterruptTimePrecise, which
    // Wine lacks): the refusal is what hides them.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    for (const char* name : {"GetDpiForWindow", "GetDpiForSystem", "AdjustWindowRectExForDpi"})
        EXPECT_NE(GetProcAddress(user32, name), nullptr) << name;
    // Only those are refused: a function Windows 7 has is still found.
    EXPECT_NE(base::win32::systemFunction<FARPROC>(L"user32.dll", "AdjustWindowRectEx"), nullptr);
}

// Without the system-folder search flag, a library is still loaded from the
// system folder only: by its path there, not by a name that the plain search
// would find in a folder of its own first.
TEST(Windows7, LibrariesComeFromTheSystemFolderWithoutTheSearchFlag) {
    if (!testrun::windows7()) GTEST_SKIP() << "run with --windows-7";
    wchar_t systemDir[MAX_PATH], tempDir[MAX_PATH];
    const UINT s = GetSystemDirectoryW(systemDir, MAX_PATH);
    const DWORD t = GetTempPathW(MAX_PATH, tempDir);
    ASSERT_TRUE(s > 0 && t > 0);

    // A library of the system folder comes from there.
    const HMODULE netapi = base::win32::systemLibrary(L"netapi32.dll");
    ASSERT_NE(netapi, nullptr);
    wchar_t loaded[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(netapi, loaded, MAX_PATH), s);
    EXPECT_EQ(CompareStringOrdinal(loaded, int(s), systemDir, int(s), TRUE), CSTR_EQUAL);
    EXPECT_NE(base::win32::systemFunction<FARPROC>(L"netapi32.dll", "Netbios"), nullptr);

    // A library only a folder of the plain search holds is not loaded.
    const std::wstring folder(tempDir, t);
    const std::wstring planted = folder + L"morvane-planted-7.dll";
    ASSERT_TRUE(CopyFileW((std::wstring(systemDir, s) + L"\\version.dll").c_str(), planted.c_str(), FALSE));
    ASSERT_TRUE(SetDllDirectoryW(folder.c_str()));
    const HMODULE fromSystem = base::win32::systemLibrary(L"morvane-planted-7.dll");
    const HMODULE plain = LoadLibraryW(L"morvane-planted-7.dll");
    SetDllDirectoryW(nullptr);
    EXPECT_NE(plain, nullptr);  // the plain search finds it there
    EXPECT_EQ(fromSystem, nullptr);
    if (plain) FreeLibrary(plain);
    if (fromSystem) FreeLibrary(fromSystem);
    DeleteFileW(planted.c_str());
}

// Rectangles in 96-dpi layout pixels and on screen at 144 dpi agree when
// each edge is the layout's times 1.5, give or take the rounding of a pixel.
void expectOneAndAHalfTimes(const RECT& layout, const RECT& shown) {
    const LONG from[] = {layout.left, layout.top, layout.right, layout.bottom};
    const LONG to[] = {shown.left, shown.top, shown.right, shown.bottom};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(std::abs(2 * to[i] - 3 * from[i]), 2)
            << "edge " << i << ": " << from[i] << " at 96 dpi, " << to[i] << " at 144 dpi";
    }
}

// Where a child window lies in its parent's client area.
RECT placeInParent(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT clientRect(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return r;
}

// The main window's frame with controls of each kind that make a window.
class Tool : public tk::Form {
public:
    Tool()
        : Form({.name = "Tool", .caption = "Tool", .left = 60, .top = 60, .clientWidth = 171, .clientHeight = 94,
                .border = tk::BorderStyle::ToolWindow}) {}

    tk::BitBtn Help{this, {.name = "Help", .at = {132, 1, 17, 17}, .caption = "?"}};
    tk::BitBtn Start{this, {.name = "Start", .at = {120, 75, 44, 17}, .caption = "start"}};
    tk::CheckBox Check{this, {.name = "Check", .at = {8, 40, 101, 17}, .caption = "Check"}};
    tk::Edit Text{this, {.name = "Text", .at = {8, 8, 99, 21}, .text = "text"}};
    tk::TrackBar Track{this, {.name = "Track", .at = {8, 60, 105, 28}, .min = 100, .max = 255}};
};

TEST(At144Dpi, AWindowsLayoutIsItsNinetySixDpiLayoutTimesOneAndAHalf) {
    if (testrun::dpi() != 144) GTEST_SKIP() << "run with --dpi=144";
    {
        const HDC screen = GetDC(nullptr);
        const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(systemDpi, 144) << "the system is not at 144 dpi";
    }
    Tool f;
    const HWND h = reinterpret_cast<HWND>(f.handle());
    EXPECT_EQ(tk::win32::windowDpi(h), 144u);
    expectOneAndAHalfTimes({0, 0, 171, 94}, clientRect(h));
    for (tk::Control* c : {static_cast<tk::Control*>(&f.Help), static_cast<tk::Control*>(&f.Start),
                           static_cast<tk::Control*>(&f.Check), static_cast<tk::Control*>(&f.Text),
                           static_cast<tk::Control*>(&f.Track)}) {
        SCOPED_TRACE(c->name());
        const tk::Bounds& b = c->bounds();
        expectOneAndAHalfTimes({b.left, b.top, b.left + b.width, b.top + b.height}, placeInParent(tk::win32::hwndOf(*c)));
    }
}

TEST(At144Dpi, AnOuterSizeHoldsTheNinetySixDpiFrameAndTheClientAreaScales) {
    if (testrun::dpi() != 144) GTEST_SKIP() << "run with --dpi=144";
    // The frame a 96-dpi system draws, from the system's own calculation
    // (the program's loader refuses it, not the system).
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    ASSERT_NE(adjustForDpi, nullptr);
    tk::Form f({.name = "Outer", .caption = "Outer", .left = 20, .top = 30, .width = 300, .height = 200,
                .border = tk::BorderStyle::Single, .icons = {.systemMenu = true}});
    const HWND h = reinterpret_cast<HWND>(f.handle());
    RECT frame{0, 0, 0, 0};
    ASSERT_TRUE(adjustForDpi(&frame, DWORD(GetWindowLongPtrW(h, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(h, GWL_EXSTYLE)), 96));
    expectOneAndAHalfTimes({0, 0, 300 - (frame.right - frame.left), 200 - (frame.bottom - frame.top)}, clientRect(h));
}

}  // namespace
