#pragma once
// Reads of a state that follows an input: the state may come a moment later,
// so each read is repeated until it holds or a time limit passes.
#include <windows.h>

namespace testwait {

constexpr DWORD kPoll = 10;  // ms between two reads

// Reads until the value wanted comes or the limit passes; the last value read.
template <class Read, class T>
T readUntil(Read read, const T& wanted, DWORD limitMs) {
    const ULONGLONG end = GetTickCount64() + limitMs;
    for (;;) {
        const T value = read();
        if (value == wanted || GetTickCount64() >= end) return value;
        Sleep(kPoll);
    }
}

// Reads for the whole time given; false at the first read without the value.
template <class Read, class T>
bool holdsFor(Read read, const T& wanted, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        if (!(read() == wanted)) return false;
        Sleep(kPoll);
    } while (GetTickCount64() < end);
    return true;
}

}  // namespace testwait
