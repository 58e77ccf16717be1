// Start-up benchmark driver: starts programs one after another, times each
// from CreateProcess until its first visible top-level window with a client
// area has been painted (shown, with empty update regions: its own and those
// of its shown child windows), and until that window is fully visible (a
// layered window's alpha, read from outside, has reached its target and
// stays there), then reads its peak memory and ends it. Programs take turns,
// so slow drifts of the machine hit them alike. Prints every run, then the
// medians and the ratios of the first program to each of the others.
//
//   measure [--runs N] [--warmup N] [--settle MS] [--alpha A] [--out FILE] SUBJECT.exe FLOOR.exe...
//
// --settle waits after the paint before memory is read, so the start-up
// work that follows the first paint counts too. --alpha is the alpha of full
// visibility (233, the program's default opacity), the moment from which the
// alpha stays there for 150 ms. --out also writes the ratios to FILE as
// "key floor=subject floor ratio subject_failed floor_failed runs" lines.
// A run that measured nothing is printed with its reason and counted ("3 of
// 10 runs failed"); the medians are of the other runs, and the exit status
// is 2 when any run failed.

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
    const char* failure = "it could not be started";
    double ms = 0;         // first paint
    double visibleMs = 0;  // alpha at its target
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

// A window that is not layered is fully visible once shown.
bool fullyVisible(HWND h, BYTE target) {
    if (!(GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_LAYERED)) return true;
    BYTE alpha = 0;
    DWORD flags = 0;
    return GetLayeredWindowAttributes(h, nullptr, &alpha, &flags) && (!(flags & LWA_ALPHA) || alpha >= target);
}

Sample runOnce(const std::wstring& exe, DWORD settleMs, BYTE target) {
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
    s.failure = "no painted and visible window";
    HWND h = nullptr;
    for (;;) {
        h = visibleWindow(pi.dwProcessId);
        if (h && painted(h)) {
            s.ms = now(freq) - t0;
            s.ok = true;
            break;
        }
        if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0 || now(freq) - t0 > timeoutMs) break;
        Sleep(1);
    }
    // Full visibility is the moment from which the alpha stays at its
    // target: a program may show the window whole for a moment and then
    // fade it in from 0.
    constexpr double holdMs = 150;
    for (double since = -1; s.ok;) {
        const double t = now(freq) - t0;
        if (!fullyVisible(h, target)) {
            since = -1;
        } else if (since < 0) {
            since = t;
        } else if (t - since >= holdMs) {
            s.visibleMs = since;
            break;
        }
        if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0 || now(freq) - t0 > timeoutMs) {
            s.ok = false;
            s.failure = "the window never stayed at its full alpha";
            break;
        }
        Sleep(1);
    }
    if (s.ok) {
        Sleep(settleMs);
        PROCESS_MEMORY_COUNTERS pmc{};
        pmc.cb = sizeof pmc;
        if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc)) {
            s.peakWorkingSetKiB = double(pmc.PeakWorkingSetSize) / 1024.0;
            s.peakPagefileKiB = double(pmc.PeakPagefileUsage) / 1024.0;
        } else {
            s.ok = false;
            s.failure = "its memory could not be read";
        }
    }
    if (s.ok) s.failure = nullptr;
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
    BYTE alpha = 233;
    const char* out = nullptr;
    std::vector<Target> targets;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (a == "--warmup" && i + 1 < argc) warmup = std::atoi(argv[++i]);
        else if (a == "--settle" && i + 1 < argc) settle = DWORD(std::atoi(argv[++i]));
        else if (a == "--alpha" && i + 1 < argc) alpha = BYTE(std::atoi(argv[++i]));
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else targets.push_back({widen(argv[i]), baseName(a), {}});
    }
    if (targets.size() < 2 || runs < 1) {
        std::fprintf(stderr, "usage: measure [--runs N] [--warmup N] [--settle MS] [--alpha A] [--out FILE] "
                             "SUBJECT.exe FLOOR.exe...\n");
        return 1;
    }

    for (int i = 0; i < warmup; ++i)
        for (Target& t : targets) runOnce(t.exe, 0, alpha);
    for (int i = 0; i < runs; ++i)
        for (Target& t : targets) {
            Sample s = runOnce(t.exe, settle, alpha);
            t.samples.push_back(s);
            if (s.ok)
                std::printf("run %2d  %-18s paint %7.1f ms  visible %7.1f ms  peak working set %7.0f KiB  "
                            "peak pagefile %7.0f KiB\n",
                            i + 1, t.name.c_str(), s.ms, s.visibleMs, s.peakWorkingSetKiB, s.peakPagefileKiB);
            else
                std::printf("run %2d  %-18s FAILED: %s\n", i + 1, t.name.c_str(), s.failure);
            std::fflush(stdout);
        }

    struct Row {
        const char* label;
        const char* key;
        double Sample::*member;
    };
    const Row rows[] = {
        {"start-up to first paint (ms)", "first_paint_ms", &Sample::ms},
        {"start-up to full visibility (ms)", "full_visibility_ms", &Sample::visibleMs},
        {"peak working set (KiB)", "peak_working_set_kib", &Sample::peakWorkingSetKiB},
        {"peak pagefile usage (KiB)", "peak_pagefile_kib", &Sample::peakPagefileKiB},
    };
    std::vector<int> failed;
    for (const Target& t : targets)
        failed.push_back(int(std::count_if(t.samples.begin(), t.samples.end(), [](const Sample& s) { return !s.ok; })));
    std::FILE* f = out ? std::fopen(out, "w") : nullptr;
    std::printf("\nmedians of %d runs                ", runs);
    for (const Target& t : targets) std::printf(" %18s", t.name.c_str());
    for (std::size_t k = 1; k < targets.size(); ++k) std::printf("   ratio to %s", targets[k].name.c_str());
    std::printf("\n");
    for (const Row& r : rows) {
        std::printf("%-34s", r.label);
        std::vector<double> medians;
        for (const Target& t : targets) {
            medians.push_back(median(field(t, r.member)));
            std::printf(" %18.1f", medians.back());
        }
        for (std::size_t k = 1; k < targets.size(); ++k) {
            const double ratio = medians[k] > 0 ? medians[0] / medians[k] : 0;
            std::printf("   %*.2f", int(std::string("ratio to ").size() + targets[k].name.size()), ratio);
            if (f)
                std::fprintf(f, "%s %s=%.1f %.1f %.3f %d %d %d\n", r.key, targets[k].name.c_str(), medians[0],
                             medians[k], ratio, failed[0], failed[k], runs);
        }
        std::printf("\n");
    }
    bool complete = true;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (failed[k] == 0) continue;
        complete = false;
        std::printf("%s: %d of %d runs failed; its medians are of the rest\n", targets[k].name.c_str(), failed[k],
                    runs);
    }
    if (f) std::fclose(f);
    return complete ? 0 : 2;
}
