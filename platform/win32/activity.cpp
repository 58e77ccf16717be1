#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
// The interface table's types, which iphlpapi.h brings only when
// NTDDI_VERSION, unset here, names Vista or later.
#include <netioapi.h>

#include <cwchar>

#include "platform/win32/impl.h"

namespace platform::win32 {
namespace {

std::uint64_t ticks(const FILETIME& t) { return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

template <std::size_t N>
std::string text(const wchar_t (&field)[N]) {
    return narrow(std::wstring_view(field, wcsnlen(field, N)));
}

class Win32Activity final : public Activity {
public:
    std::optional<std::uint32_t> lastInputTick() override {
        LASTINPUTINFO info{};
        info.cbSize = sizeof info;
        if (!GetLastInputInfo(&info)) return std::nullopt;
        return info.dwTime;
    }

    std::optional<ProcessorTimes> processorTimes() override {
        FILETIME idle{}, kernel{}, user{};
        if (!GetSystemTimes(&idle, &kernel, &user)) return std::nullopt;
        return ProcessorTimes{ticks(idle), ticks(kernel), ticks(user)};
    }

    std::optional<std::vector<NetworkAdapter>> networkAdapters() override {
        const auto getTable = reinterpret_cast<decltype(&GetIfTable2)>(reinterpret_cast<void*>(getIfTable2_.get()));
        const auto freeTable = reinterpret_cast<decltype(&FreeMibTable)>(reinterpret_cast<void*>(freeMibTable_.get()));
        if (!getTable || !freeTable) return std::nullopt;
        MIB_IF_TABLE2* table = nullptr;
        if (getTable(&table) != NO_ERROR || !table) return std::nullopt;
        std::vector<NetworkAdapter> adapters;
        adapters.reserve(table->NumEntries);
        for (ULONG i = 0; i < table->NumEntries; ++i) {
            const MIB_IF_ROW2& row = table->Table[i];
            adapters.push_back({text(row.Alias), text(row.Description), row.Type, row.InOctets, row.OutOctets});
        }
        freeTable(table);
        return adapters;
    }

private:
    // Only the network's wait reads the adapters: the library, and what it
    // loads in turn, stays out of every other run.
    base::win32::LateProcedure getIfTable2_{L"iphlpapi.dll", "GetIfTable2"};
    base::win32::LateProcedure freeMibTable_{L"iphlpapi.dll", "FreeMibTable"};
};

}  // namespace

Activity& activity() {
    static Win32Activity instance;
    return instance;
}

}  // namespace platform::win32
