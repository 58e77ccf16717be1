#pragma once
// How this run of the Windows test program was started (tests/win/main.cpp):
// the conditions that some tests need and that only their own ctest entry
// sets up.

#include <span>

namespace testrun {

struct SystemFunction {
    const wchar_t* library;
    const char* name;
};

// The functions newer than Windows 7 that the program looks up at run time.
std::span<const SystemFunction> newerThanWindows7();
// Started with --windows-7: the loader refuses those functions, so the
// program takes its Windows 7 fallbacks.
bool windows7();
// Started with --dpi=N: the system DPI the tests run at; 0 otherwise.
unsigned dpi();

}  // namespace testrun
