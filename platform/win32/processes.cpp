#include "platform/win32/impl.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace platform::win32 {
namespace {

class Win32Processes final : public Processes {
public:
    std::optional<std::vector<ProcessEntry>> snapshot() override {
        const UniqueHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        if (snap.get() == INVALID_HANDLE_VALUE) return std::nullopt;
        std::vector<ProcessEntry> entries;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snap.get(), &entry); more; more = Process32NextW(snap.get(), &entry))
            entries.push_back({entry.th32ProcessID, narrow(entry.szExeFile)});
        return entries;
    }

    std::optional<std::vector<std::uint32_t>> enumProcesses() override {
        std::vector<DWORD> ids(4096);
        DWORD bytes = 0;
        if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) return std::nullopt;
        ids.resize(bytes / sizeof(DWORD));
        return std::vector<std::uint32_t>(ids.begin(), ids.end());
    }

    std::optional<std::string> processBaseName(std::uint32_t pid) override {
        const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
        if (!process) return std::nullopt;
        HMODULE first = nullptr;
        DWORD needed = 0;
        if (!EnumProcessModules(process.get(), &first, sizeof first, &needed)) return std::nullopt;
        wchar_t name[MAX_PATH + 1];
        const DWORD n = GetModuleBaseNameW(process.get(), first, name, MAX_PATH + 1);
        if (n == 0) return std::nullopt;
        return narrow(std::wstring_view(name, n));
    }

    bool terminate(std::uint32_t pid, std::uint32_t exitCode) override {
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, pid));
        return process && TerminateProcess(process.get(), exitCode) != 0;
    }

    std::uint32_t currentProcessId() override { return GetCurrentProcessId(); }
};

}  // namespace

Processes& processes() {
    static Win32Processes instance;
    return instance;
}

}  // namespace platform::win32
