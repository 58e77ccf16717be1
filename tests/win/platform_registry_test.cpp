// HKEY_CURRENT_USER through the real registry calls, under a key of our own.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/services.h"

namespace {

using platform::ReadStatus;

constexpr const char* root = "\\Software\\MorvanePlatformTest";

class PlatformRegistry : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\MorvanePlatformTest"); }
    void TearDown() override { SetUp(); }
    platform::Registry& registry = platform::win32::services().registry;
};

TEST_F(PlatformRegistry, OpeningWithoutCreateFailsOnAMissingKey) {
    const auto opened = registry.openKey(std::string(root) + "\\Policies", false);
    EXPECT_FALSE(opened.value);
    EXPECT_EQ(opened.error.code, platform::errorFileNotFound);
    EXPECT_FALSE(opened.error.text.empty());
}

TEST_F(PlatformRegistry, ValuesRoundTripAndReadsTellMissingAndWrongType) {
    {
        auto created = registry.openKey(std::string(root) + "\\Policies\\Explorer", true);
        ASSERT_TRUE(created.ok()) << created.error.text;
        const auto key = created.value.get();
        EXPECT_EQ(registry.writeInteger(key, "NoClose", -2), 0);
        EXPECT_EQ(registry.writeString(key, "Morvane 9", "C:\\Program Files\\M\xC3\xA9\\Morvane.exe"), 0);
    }
    // The key exists now, so it opens without create, by a path in other case.
    auto opened = registry.openKey("\\software\\morvaneplatformtest\\POLICIES\\explorer", false);
    ASSERT_TRUE(opened.ok()) << opened.error.text;
    const auto key = opened.value.get();

    const auto number = registry.readInteger(key, "noclose");
    EXPECT_EQ(number.status, ReadStatus::ok);
    EXPECT_EQ(number.value, -2);
    const auto text = registry.readString(key, "Morvane 9");
    EXPECT_EQ(text.status, ReadStatus::ok);
    EXPECT_EQ(text.value, "C:\\Program Files\\M\xC3\xA9\\Morvane.exe");

    EXPECT_EQ(registry.readInteger(key, "Morvane 9").status, ReadStatus::wrongType);
    EXPECT_EQ(registry.readString(key, "NoClose").status, ReadStatus::wrongType);
    EXPECT_EQ(registry.readInteger(key, "Absent").status, ReadStatus::missing);
    EXPECT_EQ(registry.readString(key, "Absent").status, ReadStatus::missing);

    EXPECT_EQ(registry.deleteValue(key, "Morvane 9"), 0);
    EXPECT_EQ(registry.readString(key, "Morvane 9").status, ReadStatus::missing);
    EXPECT_EQ(registry.deleteValue(key, "Morvane 9"), platform::errorFileNotFound);
}

TEST_F(PlatformRegistry, StringsOfOtherLayoutsReadAsStored) {
    auto created = registry.openKey(root, true);
    ASSERT_TRUE(created.ok());
    const HKEY key = reinterpret_cast<HKEY>(created.value.get());
    // Written by other programs: without a terminating zero, and expandable.
    const wchar_t bare[] = {L'a', L'b', L'c'};
    ASSERT_EQ(RegSetValueExW(key, L"Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(bare), sizeof bare), 0);
    const wchar_t expand[] = L"%SystemRoot%\\x.exe";
    ASSERT_EQ(RegSetValueExW(key, L"Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand), 0);
    const BYTE binary[] = {1, 0, 0, 0};
    ASSERT_EQ(RegSetValueExW(key, L"Binary", 0, REG_BINARY, binary, sizeof binary), 0);

    EXPECT_EQ(registry.readString(created.value.get(), "Bare").value, "abc");
    EXPECT_EQ(registry.readString(created.value.get(), "Expand").value, "%SystemRoot%\\x.exe");
    EXPECT_EQ(registry.readInteger(created.value.get(), "Binary").status, ReadStatus::wrongType);
}

}  // namespace
