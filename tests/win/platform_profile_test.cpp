// Private-profile files through the real system calls; the same table also
// runs against the fake, so native tests rest on the system's real rules.
#include <windows.h>
// These two need windows.h before them.
#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <memory>

#include "core/settings.h"
#include "fakes/fake_platform.h"
#include "fakes/profile_cases.h"
#include "base/win32/text.h"
#include "platform/win32/services.h"
#include "win/test_files.h"

namespace {

using base::win32::widen;

// Reads and writes an ini file named without a folder, which the profile calls place in the
// Windows directory. The fixture deletes that file before and after a test, so a test starts
// without it. Some tests go through the profile service alone; others first put raw bytes on disk
// to see how the service treats files in the code page or in UTF-16 with and without its mark.
constexpr const char* file = "MorvanePlatformTest.ini";

// CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so unique_ptr would
// still hand it to the deleter.
struct FileCloser {
    void operator()(HANDLE h) const {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using UniqueFile = std::unique_ptr<void, FileCloser>;

std::wstring windowsDirectoryFile() {
    wchar_t dir[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    // n is the length without the terminating null: for C:\Windows it is 10, and the backslash and
    // file name follow.
    return std::wstring(dir, n) + L"\\" + widen(file);
}

class PlatformProfile : public ::testing::Test {
protected:
    void SetUp() override { DeleteFileW(windowsDirectoryFile().c_str()); }
    void TearDown() override { DeleteFileW(windowsDirectoryFile().c_str()); }
    platform::Profile& profile = platform::win32::services().profile;
};

TEST_F(PlatformProfile, SystemAndFakeAgreeOnEveryCase) {
    // The fake keeps its own state, so both sides are held to the same expected value
    // independently.
    fake::FakePlatform os;
    for (const fake::ProfileCase& c : fake::profileCases()) {
        EXPECT_EQ(fake::runProfileCase(profile, file, c), c.expected) << "system: " << c.what;
        EXPECT_EQ(fake::runProfileCase(os.profile, file, c), c.expected) << "fake: " << c.what;
    }
}

TEST_F(PlatformProfile, FileWithoutDirectoryLandsInWindowsDirectory) {
    // With the file known to be absent, its presence afterwards shows that the write made it
    // there.
    ASSERT_EQ(GetFileAttributesW(windowsDirectoryFile().c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(profile.writeString(file, "View", "Top1", "246"), 0);
    EXPECT_NE(GetFileAttributesW(windowsDirectoryFile().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(profile.readString(file, "View", "Top1", "0"), "246");
}

TEST_F(PlatformProfile, NonAsciiTextRoundTripsThroughUtf16) {
    // Letters of the system's code page survive the file; "é" is in every Western one.
    ASSERT_EQ(profile.writeString(file, "Options", "Text", "caf\xC3\xA9"), 0);
    EXPECT_EQ(profile.readString(file, "Options", "Text", ""), "caf\xC3\xA9");
}

TEST_F(PlatformProfile, NewFileKeepsCyrillicOnAnySystem) {
    // A new file is made in UTF-16, so the system's code page does not matter.
    ASSERT_EQ(profile.writeString(file, "Options", "Text", "Ничего не сделано! :-)"), 0);
    EXPECT_EQ(profile.readString(file, "Options", "Text", ""), "Ничего не сделано! :-)");
    ASSERT_EQ(profile.writeString(file, "View", "Top1", "246"), 0);
    // A later write to another section must leave the earlier text as it was.
    EXPECT_EQ(profile.readString(file, "Options", "Text", ""), "Ничего не сделано! :-)");
    // Section and key names are matched without regard to case: View and Top1 were written.
    EXPECT_EQ(profile.readString(file, "view", "TOP1", ""), "246");
}

TEST_F(PlatformProfile, ExistingAnsiFileStaysReadable) {
    const std::wstring path = windowsDirectoryFile();
    // CREATE_NEW fails if the file exists, so the bytes below are its whole content.
    UniqueFile f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    const char text[] = "[View]\r\nTop1=300\r\n";
    DWORD written = 0;
    // One less than the array's size leaves out the terminating null: 18 bytes go into the file.
    ASSERT_TRUE(WriteFile(f.get(), text, sizeof text - 1, &written, nullptr));
    // The file was opened without sharing, so it must be closed before the profile calls can open
    // it.
    f.reset();
    EXPECT_EQ(profile.readString(file, "View", "Top1", ""), "300");
    ASSERT_EQ(profile.writeString(file, "View", "Left1", "249"), 0);
    EXPECT_EQ(profile.readString(file, "View", "Top1", ""), "300");
    EXPECT_EQ(profile.readString(file, "View", "Left1", ""), "249");
}

TEST_F(PlatformProfile, WriteIntoMissingDirectoryFails) {
    EXPECT_EQ(profile.writeString("C:\\no such directory\\x.ini", "S", "k", "v"), platform::errorPathNotFound);
}

// A file's bytes, as written by another program.
void writeBytes(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS empties a file already there. The handle closes on return, before the caller
    // reads the file through the profile.
    UniqueFile f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr));
}

TEST_F(PlatformProfile, Utf16WithoutMarkReadsAsNothingUntilTheMarkIsPrepended) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded nulls; a plain literal would end at the first one. The
    // digits 1 and 7 are written as \x31 and \x37 because a digit right after \0 would be read as
    // part of an octal escape.
    const std::string text = "[\0V\0i\0e\0w\0]\0\r\0\n\0T\0o\0p\0\x31\0=\0\x37\0\r\0\n\0"s;
    writeBytes(windowsDirectoryFile(), text);
    EXPECT_EQ(profile.readString(file, "View", "Top1", "none"), "none");
    EXPECT_EQ(profile.readHead(file, 4), text.substr(0, 4));
    ASSERT_TRUE(profile.prependUnicodeMark(file));
    // Asking for more than the file holds gives what is there: 2 bytes of mark and 32 of text.
    EXPECT_EQ(profile.readHead(file, 1000), "\xFF\xFE" + text);
    EXPECT_EQ(profile.readString(file, "View", "Top1", "none"), "7");
    ASSERT_EQ(profile.writeString(file, "Options", "Text", "Ничего"), 0);
    EXPECT_EQ(profile.readString(file, "Options", "Text", ""), "Ничего");
}

TEST_F(PlatformProfile, EmptyFileWithTheMarkKeepsCyrillic) {
    writeBytes(windowsDirectoryFile(), "");
    EXPECT_EQ(profile.readHead(file, 512), "");
    // The mark must be in place before the first write, so that the system takes the empty file
    // for UTF-16 and not for the code page.
    ASSERT_TRUE(profile.prependUnicodeMark(file));
    ASSERT_EQ(profile.writeString(file, "Options", "Text", "Ничего"), 0);
    EXPECT_EQ(profile.readString(file, "Options", "Text", ""), "Ничего");
}

// The calls a move of the settings file to the user's VirtualStore is made
// of, each with the system's answers the program tells apart.
TEST_F(PlatformProfile, FileCallsGiveTheSystemsCodes) {
    const std::wstring folder = testfiles::tempFile(L"MorvaneStoreTest");
    const std::string dir = base::win32::narrow(folder), copy = dir + "\\Morvane7.ini";
    const auto clean = [&] {
        // DeleteFileW refuses a read-only file, so the attribute goes first; the folder goes last
        // because RemoveDirectoryW takes only an empty one.
        SetFileAttributesW((folder + L"\\Morvane7.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW((folder + L"\\Morvane7.ini").c_str());
        RemoveDirectoryW(folder.c_str());
    };
    // Removes what a broken run may have left, or creating the folder and the first copy would
    // fail.
    clean();
    EXPECT_EQ(profile.attributes(file), std::nullopt);
    ASSERT_EQ(profile.writeString(file, "View", "Top1", "246"), 0);
    const std::optional<std::uint32_t> attributes = profile.attributes(file);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes & platform::fileAttributeReadOnly, 0u);

    // Only the last folder of a path is created; here its parent is missing.
    EXPECT_EQ(profile.createDirectory(dir + "\\a\\b"), platform::errorPathNotFound);
    EXPECT_EQ(profile.createDirectory(dir), 0);
    EXPECT_EQ(profile.createDirectory(dir), platform::errorAlreadyExists);
    EXPECT_EQ(profile.copyFile(file, copy), 0);
    EXPECT_EQ(profile.readString(copy, "View", "Top1", ""), "246");
    // A copy does not overwrite: the second one finds the first.
    EXPECT_EQ(profile.copyFile(file, copy), platform::errorFileExists);

    // A file the user marked read-only shows it. (Wine run as root writes it
    // all the same: its refusal is seen end to end, as another user.)
    ASSERT_TRUE(SetFileAttributesW((folder + L"\\Morvane7.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    // Without an answer, value_or(0) has no read-only bit, so the check fails instead of reading
    // an empty optional.
    EXPECT_NE(profile.attributes(copy).value_or(0) & platform::fileAttributeReadOnly, 0u);
    clean();
}

TEST(PlatformProfileFolders, TheWindowsDirectoryAndTheUsersLocalApplicationData) {
    platform::Profile& profile = platform::win32::services().profile;
    wchar_t dir[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    EXPECT_EQ(profile.windowsDirectory(), base::win32::narrow(std::wstring_view(dir, n)));
    const std::optional<std::string> local = profile.localAppData();
    ASSERT_TRUE(local);
    const DWORD found = GetFileAttributesW(widen(*local).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit among them, so it must be ruled
    // out separately.
    EXPECT_TRUE(found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY)) << *local;
}

// The user's folder is the one the system keeps, whatever the process's
// environment says: a process may be started without LOCALAPPDATA (by a
// service, or a scheduled task with a bare environment) or with another
// value in it. The settings' VirtualStore file lies in that folder.
//
// The system's call is found at run time, as the program finds it: this test
// program imports nothing of shell32, so that a test in a process of its own
// sees that library loaded only when the program first wants it.
TEST(PlatformProfileFolders, TheUsersLocalApplicationDataIsNotTakenFromTheEnvironment) {
    const auto knownFolderPath = reinterpret_cast<decltype(&SHGetKnownFolderPath)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "SHGetKnownFolderPath")));
    ASSERT_NE(knownFolderPath, nullptr);
    PWSTR known = nullptr;
    ASSERT_EQ(knownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known), S_OK);
    const std::string folder = base::win32::narrow(known);
    CoTaskMemFree(known);
    wchar_t windows[MAX_PATH];
    const UINT w = GetWindowsDirectoryW(windows, MAX_PATH);
    ASSERT_TRUE(w > 2 && windows[1] == L':');
    const std::string copy = folder + "\\VirtualStore" + base::win32::narrow(std::wstring_view(windows + 2, w - 2)) +
                             "\\Morvane7.ini";

    platform::install(platform::win32::services());
    platform::Profile& profile = platform::win32::services().profile;
    wchar_t saved[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH);
    ASSERT_TRUE(n > 0 && n < MAX_PATH);
    for (const wchar_t* value : {static_cast<const wchar_t*>(nullptr), L"C:\\Elsewhere"}) {
        SCOPED_TRACE(value ? "LOCALAPPDATA=C:\\Elsewhere" : "no LOCALAPPDATA");
        ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", value));
        EXPECT_EQ(profile.localAppData(), folder);
        EXPECT_EQ(VirtualStoreFile("Morvane7.ini"), copy);
    }
    SetEnvironmentVariableW(L"LOCALAPPDATA", saved);
}

// A 64-bit process is never virtualized; its token tells so.
TEST(PlatformProfileFolders, TheTokenTellsThatThisProcessIsNotVirtualized) {
    platform::Profile& profile = platform::win32::services().profile;
    EXPECT_EQ(profile.virtualized(), std::optional<bool>(false));
}

TEST_F(PlatformProfile, MissingFileHasNoHeadAndCannotBeMarked) {
    // A missing file gives no value, whereas an empty one gives empty text.
    EXPECT_EQ(profile.readHead(file, 512), std::nullopt);
    EXPECT_FALSE(profile.prependUnicodeMark(file));
    // The failed marking must not have created the file.
    EXPECT_EQ(GetFileAttributesW(windowsDirectoryFile().c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
