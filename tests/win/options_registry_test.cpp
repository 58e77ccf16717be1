// The Options dialog's registry values, written and read back as its OK and
// cancel do, through the real registry of the test's prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/registry_access.h"
#include "platform/win32/services.h"

namespace {

// Writes the policy and autorun values under the current user's registry, through TRegistry or
// through the Windows calls, and reads them back through TRegistry. SetUp installs the Win32
// services before a test makes its first TRegistry. TearDown deletes both values, so neither test
// sees what the other stored.
class OptionsRegistry : public ::testing::Test {
protected:
    void SetUp() override { platform::install(platform::win32::services()); }
    void TearDown() override {
        HKEY run = nullptr;
        // The key is opened, not created: where no Run key exists there is nothing to remove.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_SET_VALUE,
                          &run) == ERROR_SUCCESS) {
            RegDeleteValueW(run, L"Morvane 9");
            RegCloseKey(run);
        }
        RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                           L"NoClose");
    }
    const std::string exe = "C:\\Program Files\\Morvane Test\\Morvane.exe";
};

TEST_F(OptionsRegistry, PolicyAndAutorunRoundTripAndTheAutorunValueGoes) {
    {
        // The writing object ends with its scope before the reading one is made, so the values
        // read later come from the registry itself.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(PoliciesKey, true));
        reg.WriteInteger("NoClose", 1);
    }
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(RunKey, true));
        reg.WriteString(RunValueName, AutorunValue(exe));
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(PoliciesKey, true));
    EXPECT_EQ(reg.ReadInteger("NoClose"), 1);
    // The same object moves on to a second key; the reads and deletions below act on Run, no
    // longer on the policies.
    ASSERT_TRUE(reg.OpenKey(RunKey, true));
    // The stored text is the path in double quotes; this path has spaces in it, which would
    // otherwise split it as a command line.
    EXPECT_EQ(reg.ReadString(RunValueName), "\"" + exe + "\"");
    EXPECT_TRUE(AutorunValueMatches(reg.ReadString(RunValueName), exe));
    EXPECT_TRUE(reg.DeleteValue(RunValueName));
    EXPECT_EQ(reg.ReadString(RunValueName), "");  // an absent value reads as empty
    EXPECT_FALSE(reg.DeleteValue(RunValueName));
}

// The stored path is compared with the program's as the system compares
// paths: ordinal and without regard to case, for every letter.
TEST_F(OptionsRegistry, TheAutorunValueMatchesThePathCasedOtherwise) {
    struct Row {
        const char* stored;
        const char* exe;
        bool matches;
    };
    const Row rows[] = {
        {"\"C:\\PROGRAM FILES\\MORVANE TEST\\MORVANE.EXE\"", "C:\\Program Files\\Morvane Test\\Morvane.exe", true},
        {"c:\\program files\\morvane test\\morvane.exe", "C:\\Program Files\\Morvane Test\\Morvane.exe", true},
        {"C:\\Users\\ИВАН\\ЗАГРУЗКИ\\ЁЛКА\\Morvane.exe", "C:\\Users\\Иван\\Загрузки\\ёлка\\Morvane.exe", true},
        {"\"D:\\ΠΡΟΓΡΆΜΜΑΤΑ\\ÉTÉ\\Morvane.exe\"", "D:\\προγράμματα\\été\\Morvane.exe", true},
        {"C:\\Users\\Иван\\Загрузки\\Елка\\Morvane.exe", "C:\\Users\\Иван\\Загрузки\\Ёлка\\Morvane.exe", false},
        {"C:\\Straße\\Morvane.exe", "C:\\STRASSE\\Morvane.exe", false},  // ordinal: one letter is not two
        {"C:\\Program Files\\Morvane Test\\Morvane.exe /hide", "C:\\Program Files\\Morvane Test\\Morvane.exe",
         false},
    };
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(RunKey, true));
    for (const Row& row : rows) {
        reg.WriteString(RunValueName, row.stored);
        EXPECT_EQ(AutorunValueMatches(reg.ReadString(RunValueName), row.exe), row.matches) << row.stored;
    }
}

TEST_F(OptionsRegistry, ValuesOfTheWrongTypeAreErrors) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                              0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"1";
    // The size counts the terminating null, as REG_SZ data should: two wide characters, 4 bytes.
    RegSetValueExW(key, L"NoClose", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD number = 1;
    RegSetValueExW(key, L"Morvane 9", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(PoliciesKey, true));
    EXPECT_THROW(reg.ReadInteger("NoClose"), ERegistryException);  // cancel stops here
    ASSERT_TRUE(reg.OpenKey(RunKey, true));
    EXPECT_THROW(reg.ReadString(RunValueName), ERegistryException);  // cancel leaves the box alone
}

}  // namespace
