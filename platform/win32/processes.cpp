#include "platform/win32/impl.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace platform::win32 {
namespace {

// The snapshot and process-status functions are looked up at their first
// use, so a start does not load PSAPI.dll; where one is missing, the
// enumeration fails as the call would.
struct Snapshot {
    decltype(&CreateToolhelp32Snapshot) create = systemFunction<decltype(create)>(L"kernel32.dll",
                                                                                  "CreateToolhelp32Snapshot");
    decltype(&Process32FirstW) first = systemFunction<decltype(first)>(L"kernel32.dll", "Process32FirstW");
    decltype(&Process32NextW) next = systemFunction<decltype(next)>(L"kernel32.dll", "Process32NextW");
    // The three work as one set, so a single missing one rules out the whole snapshot route.
    bool present() const { return create && first && next; }
};

struct ProcessStatus {
    decltype(&EnumProcesses) enumProcesses = systemFunction<decltype(enumProcesses)>(L"PSAPI.dll", "EnumProcesses");
    decltype(&EnumProcessModules) enumModules =
        systemFunction<decltype(enumModules)>(L"PSAPI.dll", "EnumProcessModules");
    decltype(&GetModuleBaseNameW) baseName = systemFunction<decltype(baseName)>(L"PSAPI.dll", "GetModuleBaseNameW");
    bool present() const { return enumProcesses && enumModules && baseName; }
};

// The table is filled once, at the first call, and a function missing then stays missing for the
// rest of the run.
const Snapshot& snapshotFunctions() {
    static const Snapshot functions;
    return functions;
}

const ProcessStatus& statusFunctions() {
    static const ProcessStatus functions;
    return functions;
}

class Win32Processes final : public Processes {
public:
    std::optional<std::vector<ProcessEntry>> snapshot() override {
        const Snapshot& f = snapshotFunctions();
        if (!f.present()) return std::nullopt;
        const UniqueHandle snap(f.create(TH32CS_SNAPPROCESS, 0));
        // This failure value is not null, so a plain test of the handle would let it through.
        if (snap.get() == INVALID_HANDLE_VALUE) return std::nullopt;
        std::vector<ProcessEntry> entries;
        PROCESSENTRY32W entry{};
        // Process32FirstW fails unless the structure's size is filled in beforehand.
        entry.dwSize = sizeof entry;
        // The same entry is overwritten at each step, so id and name are copied out before moving
        // on. If the first step already fails, the result is an empty list, not an empty optional.
        for (BOOL more = f.first(snap.get(), &entry); more; more = f.next(snap.get(), &entry))
            entries.push_back({entry.th32ProcessID, narrow(entry.szExeFile)});
        return entries;
    }

    std::optional<std::vector<std::uint32_t>> enumProcesses() override {
        const ProcessStatus& f = statusFunctions();
        if (!f.present()) return std::nullopt;
        // Room for 4096 ids, the most this returns. The call reports bytes written, not processes:
        // 800 bytes are 200 ids, and the vector is cut to that.
        std::vector<DWORD> ids(4096);
        DWORD bytes = 0;
        if (!f.enumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) return std::nullopt;
        ids.resize(bytes / sizeof(DWORD));
        return std::vector<std::uint32_t>(ids.begin(), ids.end());
    }

    std::optional<std::string> processBaseName(std::uint32_t pid) override {
        const ProcessStatus& f = statusFunctions();
        if (!f.present()) return std::nullopt;
        // Reading another process's module list takes both rights. Windows refuses them for some
        // processes, and the id may have ended since it was listed; either way there is no name.
        const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
        if (!process) return std::nullopt;
        HMODULE first = nullptr;
        DWORD needed = 0;
        // One slot is enough: the first module is the executable itself, and the call succeeds
        // even when needed reports room for more.
        if (!f.enumModules(process.get(), &first, sizeof first, &needed)) return std::nullopt;
        wchar_t name[MAX_PATH + 1];
        const DWORD n = f.baseName(process.get(), first, name, MAX_PATH + 1);
        if (n == 0) return std::nullopt;
        return narrow(std::wstring_view(name, n));
    }

    // A process may end between the snapshot and this call (ending one
    // process can end others): then the identifier names no process any
    // more (ERROR_INVALID_PARAMETER), or TerminateProcess refuses the ended
    // process with access denied. Either way it is not running.
    SysError terminate(std::uint32_t pid, std::uint32_t exitCode) override {
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid));
        if (!process) {
            const DWORD code = GetLastError();
            return code == ERROR_INVALID_PARAMETER ? SysError{} : refusal(code);
        }
        if (TerminateProcess(process.get(), exitCode)) return {};
        const DWORD code = GetLastError();
        if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) return {};
        return refusal(code);
    }

    std::uint32_t currentProcessId() override { return GetCurrentProcessId(); }
};

}  // namespace

Processes& processes() {
    static Win32Processes instance;
    return instance;
}

}  // namespace platform::win32
