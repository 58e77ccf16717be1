// Start-up benchmark driver: starts programs one after another, times each
// from CreateProcess until its first visible top-level window with a client
// area has been painted (shown, with empty update regions: its own and those
// of its shown child windows), then reads its peak memory and ends it.
// Programs take turns, so slow drifts of the machine hit them alike. Prints
// every run, then the medians and the ratios of the first program to the
// second.
//
//   measure [--runs N] [--warmup N] [--settle MS] [--out FILE] SUBJECT.exe FLOOR.exe
//
// --settle waits after the paint before memory is read, so the start-up
// work that follows the first paint counts too. --out also writes the
// summary lines to FILE as key=value pairs.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    bool ok = false;
    double ms = 0;
    double peakWorkingSetKiB = 0;
    double peakPagefileKiB = 0;
};

struct Target {
    std::wstring exe;
    std::string name;
    std::vector<Sample> samples;
};

struct Find {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK visibleOfProcess(HWND h, LPARAM p) {
    auto* f = reinterpret_cast<Find*>(p);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid != f->pid || !IsWindowVisible(h)) return TRUE;
    // A program's task-bar window can be visible with no size; it is not
    // the window a person waits for.
    RECT c{};
    GetClientRect(h, &c);
    if (c.right < 2 || c.bottom < 2) return TRUE;
    f->found = h;
    return FALSE;
}

HWND visibleWindow(DWORD pid) {
    Find f{pid, nullptr};
    EnumWindows(visibleOfProcess, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

BOOL CALLBACK childUnpainted(HWND h, LPARAM p) {
    if (IsWindowVisible(h) && GetUpdateRect(h, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(p) = true;
        return FALSE;
    }
    return TRUE;
}

// An update region that is empty again means WM_PAINT has run. A parent's
// region leaves out its child windows (controls paint themselves, after it),
// so the window counts as painted once none of its shown children waits for
// WM_PAINT either.
bool painted(HWND h) {
    if (GetUpdateRect(h, nullptr, FALSE)) return false;
    bool unpainted = false;
    EnumChildWindows(h, childUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

double now(const LARGE_INTEGER& freq) {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(freq.QuadPart);
}

std::wstring folderOf(const std::wstring& path) {
    auto cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
}

Sample runOnce(const std::wstring& exe, DWORD settleMs) {
    constexpr double timeoutMs = 30000;
    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    Sample s;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring cmd = L"\"" + exe + L"\"";
    std::wstring dir = folderOf(exe);
    double t0 = now(freq);
    if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dir.empty() ? nullptr : dir.c_str(), &si, &pi))
        return s;
    for (;;) {
        HWND h = visibleWindow(pi.dwProcessId);
        if (h && painted(h)) {
            s.ms = now(freq) - t0;
            s.ok = true;
            break;
        }
        if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0 || now(freq) - t0 > timeoutMs) break;
        Sleep(1);
    }
    if (s.ok) {
        Sleep(settleMs);
        PROCESS_MEMORY_COUNTERS pmc{};
        pmc.cb = sizeof pmc;
        if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc)) {
            s.peakWorkingSetKiB = double(pmc.PeakWorkingSetSize) / 1024.0;
            s.peakPagefileKiB = double(pmc.PeakPagefileUsage) / 1024.0;
        }
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> field(const Target& t, double Sample::*member) {
    std::vector<double> v;
    for (const Sample& s : t.samples)
        if (s.ok) v.push_back(s.*member);
    return v;
}

std::wstring widen(const char* s) {
    int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
    std::wstring w(n > 0 ? std::size_t(n - 1) : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_ACP, 0, s, -1, w.data(), n);
    return w;
}

std::string baseName(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10, warmup = 1;
    DWORD settle = 1000;
    const char* out = nullptr;
    std::vector<Target> targets;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (a == "--warmup" && i + 1 < argc) warmup = std::atoi(argv[++i]);
        else if (a == "--settle" && i + 1 < argc) settle = DWORD(std::atoi(argv[++i]));
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else targets.push_back({widen(argv[i]), baseName(a), {}});
    }
    if (targets.size() != 2 || runs < 1) {
        std::fprintf(stderr, "usage: measure [--runs N] [--warmup N] [--settle MS] [--out FILE] "
                             "SUBJECT.exe FLOOR.exe\n");
        return 1;
    }

    for (int i = 0; i < warmup; ++i)
        for (Target& t : targets) runOnce(t.exe, 0);
    for (int i = 0; i < runs; ++i)
        for (Target& t : targets) {
            Sample s = runOnce(t.exe, settle);
            t.samples.push_back(s);
            if (s.ok)
                std::printf("run %2d  %-14s %8.1f ms  peak working set %8.0f KiB  peak pagefile %8.0f KiB\n",
                            i + 1, t.name.c_str(), s.ms, s.peakWorkingSetKiB, s.peakPagefileKiB);
            else
                std::printf("run %2d  %-14s no painted window\n", i + 1, t.name.c_str());
            std::fflush(stdout);
        }

    struct Row {
        const char* label;
        const char* key;
        double Sample::*member;
    };
    const Row rows[] = {
        {"start-up to first paint (ms)", "startup_ms", &Sample::ms},
        {"peak working set (KiB)", "peak_working_set_kib", &Sample::peakWorkingSetKiB},
        {"peak pagefile usage (KiB)", "peak_pagefile_kib", &Sample::peakPagefileKiB},
    };
    std::FILE* f = out ? std::fopen(out, "w") : nullptr;
    std::printf("\nmedians of %d runs          %14s %14s   ratio\n", runs, targets[0].name.c_str(),
                targets[1].name.c_str());
    bool complete = true;
    for (const Row& r : rows) {
        auto a = field(targets[0], r.member), b = field(targets[1], r.member);
        complete = complete && int(a.size()) == runs && int(b.size()) == runs;
        double ma = median(a), mb = median(b);
        double ratio = mb > 0 ? ma / mb : 0;
        std::printf("%-28s %14.1f %14.1f   %5.2f\n", r.label, ma, mb, ratio);
        if (f) std::fprintf(f, "%s=%.1f %.1f %.3f\n", r.key, ma, mb, ratio);
    }
    if (f) std::fclose(f);
    return complete ? 0 : 2;
}
