// Where a start of the program spends its time. Started plainly, it starts
// itself RUNS times (default 10, after one start that warms the system's
// caches) and prints the median time of each step of a start. Each such
// start (--start) is one start as Morvane.exe makes it, with the same code,
// resources and manifest, from the creation of its process to the end of the
// main window's fade-in, and it reports the time of each step the start
// marks, one "MS<TAB>STEP" line each. A step's time runs from the end of the
// step before it, so it includes the messages handled in between. A start
// that does not finish is counted ("1 of 10 runs failed"), the medians are of
// the others, and the exit status is 1.
//
//   startup_phases [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "platform/win32/services.h"
#include "toolkit/application.h"

namespace {

// The system time of a file time, in milliseconds.
double fileTimeMs(const FILETIME& t) {
    return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
}

double processCreatedMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return fileTimeMs(created);
}

double nowMs() {
    FILETIME t;
    GetSystemTimePreciseAsFileTime(&t);
    return fileTimeMs(t);
}

// ---------------------------------------------------------------- one start

struct Mark {
    const char* step;
    double ms;  // since the process was created
};

std::vector<Mark> marks;
double created = 0;
bool painted = false, faded = false;

// The start ends with the first paint of the main window and the end of its
// fade-in, whichever comes last; later steps are not part of it.
void mark(const char* step) {
    const std::string_view s = step;
    if (faded || (painted && s == "form painted")) return;
    marks.push_back({step, nowMs() - created});
    painted = painted || s == "form painted";
    faded = faded || s == "fade in";
    if (painted && faded) PostQuitMessage(0);
}

int oneStart() {
    created = processCreatedMs();
    mark("process start: libraries, static data");
    tk::phaseMark = mark;
    platform::install(platform::win32::services());
    tk::application.initialize();
    tk::markPhase("system services");
    CreateWindowSet();
    tk::application.run();
    tk::phaseMark = nullptr;
    tk::application.destroyForms();
    double last = 0;
    for (const Mark& m : marks) {
        std::printf("%.3f\t%s\n", m.ms - last, m.step);
        last = m.ms;
    }
    return painted && faded ? 0 : 1;
}

// ---------------------------------------------------------------- the runs

// One start in a process of its own; its report, or empty when it failed.
std::string startOnce() {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &sa, 0)) return {};
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring cmd = L"\"" + std::wstring(exe) + L"\" --start";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    const bool started = CreateProcessW(exe, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(write);
    std::string out;
    if (started) {
        char buf[4096];
        DWORD n;
        while (ReadFile(read, buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 1;
        GetExitCodeProcess(pi.hProcess, &code);
        if (code != 0) out.clear();
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    CloseHandle(read);
    return out;
}

struct Step {
    std::string name;
    std::vector<double> ms;  // one per run: the step's times in it, summed
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runs(int count) {
    startOnce();  // warms the caches of the system and of Wine
    std::vector<Step> steps;
    std::vector<double> totals;
    int failed = 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        const std::string out = startOnce();
        if (out.empty()) {
            std::printf("run %d: FAILED: the start did not finish\n", attempt + 1);
            ++failed;
            continue;
        }
        const int run = attempt - failed;  // among the finished ones
        double total = 0;
        std::size_t at = 0;
        while (at < out.size()) {
            std::size_t end = out.find('\n', at);
            if (end == std::string::npos) end = out.size();
            const std::string line = out.substr(at, end - at);
            at = end + 1;
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const double ms = std::atof(line.c_str());
            std::string name = line.substr(tab + 1);
            if (!name.empty() && name.back() == '\r') name.pop_back();
            auto s = std::find_if(steps.begin(), steps.end(), [&](const Step& x) { return x.name == name; });
            if (s == steps.end()) s = steps.insert(steps.end(), Step{name, {}});
            if (s->ms.size() < std::size_t(run + 1)) s->ms.resize(std::size_t(run + 1), 0);
            s->ms[std::size_t(run)] += ms;
            total += ms;
        }
        totals.push_back(total);
    }
    const int finished = count - failed;
    std::printf("steps of a start, medians of %d runs (ms):\n", finished);
    for (Step& s : steps) {
        s.ms.resize(std::size_t(finished), 0);
        std::printf("%9.1f  %s\n", median(s.ms), s.name.c_str());
    }
    std::printf("%9.1f  from the creation of the process to the end of the fade-in\n", median(totals));
    if (failed) std::printf("MEASUREMENT FAILED: %d of %d runs failed\n", failed, count);
    return failed ? 1 : 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR cmd, int) {
    const std::wstring_view args = cmd;
    if (args == L"--start") return oneStart();
    return runs(args.empty() ? 10 : std::max(1, _wtoi(cmd)));
}
