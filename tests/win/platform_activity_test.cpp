// What the computer is doing, through the real calls: the shared cases of
// the latest input, the processor's times, the loopback adapter and a
// process's end, on the real system and on the fake alike.
#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "base/win32/text.h"
#include "fakes/activity_cases.h"
#include "platform/win32/services.h"
#include "win/win_input.h"

namespace {

constexpr wchar_t kClass[] = L"MorvanePlatformActivityTest";

// A shown window of this process under the moves: Wine counts the input that
// reaches its own windows.
struct Target {
    Target() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassW(&wc);
        handle = CreateWindowExW(WS_EX_TOPMOST, kClass, L"activity test", WS_POPUP | WS_VISIBLE, 100, 100, 200, 200,
                                 nullptr, nullptr, wc.hInstance, nullptr);
        wininput::settle();
    }
    ~Target() { DestroyWindow(handle); }
    HWND handle;
};

class RealWorld final : public fake::ActivityWorld {
public:
    void input() override {
        // Each move goes elsewhere than the last: a move onto the pointer's
        // own place is no input.
        const int x = 200 + (moves_ % 2 ? 10 : -10), y = 200;
        ++moves_;
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        INPUT in{};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        in.mi.dx = LONG((x * 65535LL + (w - 1) / 2) / (w - 1));
        in.mi.dy = LONG((y * 65535LL + (h - 1) / 2) / (h - 1));
        SendInput(1, &in, sizeof in);
        wininput::settle();
    }
    void work(std::uint32_t ms) override {
        volatile std::uint64_t spins = 0;
        const ULONGLONG end = GetTickCount64() + ms;
        while (GetTickCount64() < end) spins = spins + 1;
    }
    void pause(std::uint32_t ms) override { Sleep(ms); }
    void start(const std::string& exe) override {
        platform::win32::services().shell.shellExecute(0, std::nullopt, exe, "", std::nullopt, platform::swShowNormal);
    }

private:
    Target target_;
    int moves_ = 0;
};

class PlatformActivity : public testing::TestWithParam<fake::ActivityCase> {};

TEST_P(PlatformActivity, BehavesAsTheSharedCaseSays) {
    RealWorld world;
    EXPECT_EQ(GetParam().run(platform::win32::services(), world), std::vector<std::string>{}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Shared, PlatformActivity, testing::ValuesIn(fake::activityCases()),
                         [](const testing::TestParamInfo<fake::ActivityCase>& c) { return c.param.name; });

// Each adapter's fields as the system's own table gives them, the live
// counters between two readings of that table.
TEST(PlatformAdapters, EachComesWithTheFieldsOfTheSystemsTable) {
    using GetTable = decltype(&GetIfTable2);
    using FreeTable = decltype(&FreeMibTable);
    const HMODULE library = LoadLibraryW(L"iphlpapi.dll");
    ASSERT_NE(library, nullptr);
    const auto getTable = reinterpret_cast<GetTable>(reinterpret_cast<void*>(GetProcAddress(library, "GetIfTable2")));
    const auto freeTable = reinterpret_cast<FreeTable>(reinterpret_cast<void*>(GetProcAddress(library, "FreeMibTable")));
    ASSERT_TRUE(getTable && freeTable);
    MIB_IF_TABLE2 *first = nullptr, *last = nullptr;
    ASSERT_EQ(getTable(&first), DWORD(NO_ERROR));
    const auto adapters = platform::win32::services().activity.networkAdapters();
    ASSERT_EQ(getTable(&last), DWORD(NO_ERROR));
    ASSERT_TRUE(adapters);
    ASSERT_EQ(adapters->size(), std::size_t(first->NumEntries));
    ASSERT_EQ(adapters->size(), std::size_t(last->NumEntries));
    for (std::size_t i = 0; i < adapters->size(); ++i) {
        const platform::NetworkAdapter& a = (*adapters)[i];
        const MIB_IF_ROW2 &before = first->Table[i], &after = last->Table[i];
        EXPECT_EQ(a.alias, base::win32::narrow(before.Alias));
        EXPECT_EQ(a.description, base::win32::narrow(before.Description)) << a.alias;
        EXPECT_EQ(a.type, before.Type) << a.alias;
        EXPECT_TRUE(before.InOctets <= a.inOctets && a.inOctets <= after.InOctets) << a.alias;
        EXPECT_TRUE(before.OutOctets <= a.outOctets && a.outOctets <= after.OutOctets) << a.alias;
    }
    freeTable(first);
    freeTable(last);
}

}  // namespace
