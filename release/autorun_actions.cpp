// The installer package's actions of its own, for the current user's autorun
// value "Morvane 9", when it starts the program of the package's folder
// (quoted or not, compared as Windows compares paths). A value that starts
// another copy of the program, or anything else, is never touched, and no
// action fails an installation: the value is a convenience.
//
// - RemoveAutorun, once the program is removed (not when a later package
//   replaces it): the value goes with the program, so that a removed program
//   is not looked for at every logon.
// - NoteAutorun and RestoreAutorun keep the value across an upgrade in
//   place. Windows Installer tells the earlier package's removal that it is
//   an upgrade, and RemoveAutorun then does nothing; Wine's removes the
//   earlier package as a removal of its own. So the later package notes the
//   value before the earlier one is removed, and writes it back afterwards
//   where the removal took it.
//
// Written on the C library alone, as small as the package's other files
// allow; paths and values are held in buffers of the longest a path or a
// registry string may be.
#include <windows.h>
#include <msi.h>
#include <msiquery.h>

#include <cwchar>
#include <string_view>

#include "base/command_path.h"
#include "base/win32/text.h"

namespace {

constexpr wchar_t RunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t RunValueName[] = L"Morvane 9";
constexpr wchar_t ProgramName[] = L"Morvane.exe";
// The value noted before an upgrade, for RestoreAutorun.
constexpr wchar_t NotedProperty[] = L"MorvaneAutorunNoted";
constexpr DWORD LongestPath = 32768;

wchar_t program[LongestPath + sizeof ProgramName / sizeof(wchar_t)];
wchar_t value[LongestPath + 1];
wchar_t line[LongestPath + 64];

// The installed program's path, from the folder it is installed to.
bool installedProgram(MSIHANDLE install) {
    DWORD size = LongestPath;
    if (MsiGetPropertyW(install, L"INSTALLDIR", program, &size) != ERROR_SUCCESS || size == 0) return false;
    std::wcscat(program, ProgramName);
    return true;
}

bool startsTheProgram(std::wstring_view command) { return base::win32::samePath(base::CommandPath(command), program); }

// The current user's Run key, or null.
HKEY openRun(REGSAM access) {
    HKEY run = nullptr;
    return RegOpenKeyExW(HKEY_CURRENT_USER, RunKey, 0, access, &run) == ERROR_SUCCESS ? run : nullptr;
}

// The value into `value` when it is a string that starts the program.
bool readRunValue(HKEY run) {
    DWORD type = 0, bytes = sizeof value - sizeof(wchar_t);
    if (RegQueryValueExW(run, RunValueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return false;
    }
    // Stored with or without its terminating zero.
    value[bytes / sizeof(wchar_t)] = L'\0';
    return startsTheProgram(value);
}

void log(MSIHANDLE install, const wchar_t* what) {
    std::swprintf(line, sizeof line / sizeof(wchar_t), L"%ls the autorun value %ls", what, value);
    const MSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, line);
    MsiProcessMessage(install, INSTALLMESSAGE_INFO, record);
    MsiCloseHandle(record);
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall RemoveAutorun(MSIHANDLE install) {
    HKEY run = nullptr;
    if (!installedProgram(install) || !(run = openRun(KEY_QUERY_VALUE | KEY_SET_VALUE))) return ERROR_SUCCESS;
    if (readRunValue(run)) {
        log(install, RegDeleteValueW(run, RunValueName) == ERROR_SUCCESS ? L"RemoveAutorun: removed"
                                                                         : L"RemoveAutorun: could not remove");
    }
    RegCloseKey(run);
    return ERROR_SUCCESS;
}

extern "C" __declspec(dllexport) UINT __stdcall NoteAutorun(MSIHANDLE install) {
    HKEY run = nullptr;
    if (!installedProgram(install) || !(run = openRun(KEY_QUERY_VALUE))) return ERROR_SUCCESS;
    if (readRunValue(run)) {
        MsiSetPropertyW(install, NotedProperty, value);
        log(install, L"NoteAutorun: noted");
    }
    RegCloseKey(run);
    return ERROR_SUCCESS;
}

extern "C" __declspec(dllexport) UINT __stdcall RestoreAutorun(MSIHANDLE install) {
    DWORD size = LongestPath;
    HKEY run = nullptr;
    if (MsiGetPropertyW(install, NotedProperty, value, &size) != ERROR_SUCCESS || size == 0 ||
        !(run = openRun(KEY_QUERY_VALUE | KEY_SET_VALUE))) {
        return ERROR_SUCCESS;
    }
    if (RegQueryValueExW(run, RunValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_FILE_NOT_FOUND) {
        const auto bytes = static_cast<DWORD>((size + 1) * sizeof(wchar_t));
        log(install,
            RegSetValueExW(run, RunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes) == ERROR_SUCCESS
                ? L"RestoreAutorun: restored"
                : L"RestoreAutorun: could not restore");
    }
    RegCloseKey(run);
    return ERROR_SUCCESS;
}
