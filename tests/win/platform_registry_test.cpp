// HKEY_CURRENT_USER through the real registry calls, under a key of our own,
// against the same cases as the fake.
#include <windows.h>

#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/registry_cases.h"
#include "platform/win32/services.h"

namespace {

using platform::ReadStatus;

// Runs one shared table of registry cases first on the real registry and then on a new fake for
// each case, so a failure names the side that broke the common rule. The fixture removes the test
// key around every test, and the loop over the table removes it again before each case, so no case
// sees values left by another. The other tests look at a failed open and at values written
// directly with system calls.
constexpr const char* root = "\\Software\\MorvanePlatformTest";

class PlatformRegistry : public ::testing::Test {
protected:
    // The result is ignored because the key is often absent here, and the delete then only reports
    // that it found nothing.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\MorvanePlatformTest"); }
    void TearDown() override { SetUp(); }
    platform::Registry& registry = platform::win32::services().registry;
};

TEST_F(PlatformRegistry, SystemAndFakeAgreeOnEveryCase) {
    for (const fake::RegistryCase& c : fake::registryCases()) {
        SetUp();
        EXPECT_EQ(c.run(registry, root), c.expected) << "system: " << c.what;
        fake::FakePlatform os;
        EXPECT_EQ(c.run(os.registry, root), c.expected) << "fake: " << c.what;
    }
}

TEST_F(PlatformRegistry, FailedOpenCarriesTheSystemsText) {
    EXPECT_FALSE(registry.openKey(std::string(root) + "\\Policies", false).error.text.empty());
}

TEST_F(PlatformRegistry, StringsOfOtherLayoutsReadAsStored) {
    auto created = registry.openKey(root, true);
    ASSERT_TRUE(created.ok());
    const HKEY key = reinterpret_cast<HKEY>(created.value.get());
    // Written by other programs: without a terminating zero, and expandable.
    const wchar_t bare[] = {L'a', L'b', L'c'};
    // The size given is 6 bytes, three UTF-16 units without a zero, so a reader that counts on a
    // terminator would run past the data.
    ASSERT_EQ(RegSetValueExW(key, L"Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(bare), sizeof bare), 0);
    const wchar_t expand[] = L"%SystemRoot%\\x.exe";
    ASSERT_EQ(RegSetValueExW(key, L"Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand), 0);
    // Read as a number these four bytes would give 1, so only the stored type can make the read
    // fail.
    const BYTE binary[] = {1, 0, 0, 0};
    ASSERT_EQ(RegSetValueExW(key, L"Binary", 0, REG_BINARY, binary, sizeof binary), 0);

    EXPECT_EQ(registry.readString(created.value.get(), "Bare").value, "abc");
    EXPECT_EQ(registry.readString(created.value.get(), "Expand").value, "%SystemRoot%\\x.exe");
    EXPECT_EQ(registry.readInteger(created.value.get(), "Binary").status, ReadStatus::wrongType);
}

}  // namespace
