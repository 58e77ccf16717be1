#pragma once
// Optional functions of system libraries.
#include <windows.h>

#include <span>

namespace base::win32 {

// A library of the system folder, loaded (or found loaded) and never freed;
// null when the system has no such library.
HMODULE systemLibrary(const wchar_t* name);

// The address of a function of a system library, or null: the untyped form
// of systemFunction below.
FARPROC systemProcedure(const wchar_t* library, const char* name);

// A function looked up when first wanted rather than imported: a start does
// not pay for loading a library that only rare actions need (nor what it
// loads in turn), and the program still starts on systems that lack a newer
// function. Null when the library or the function is missing; callers then
// fall back, or report the failure the system call would.
template <class F>
F systemFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(systemProcedure(library, name)));
}

// A function wanted only by a rare action, looked for at its first use and
// kept for the rest of the run: in the library when it is already loaded,
// else in the system folder's library, which is loaded and never freed, so
// the address stays valid. While the function is missing it is null, and
// each use looks for it again.
class LateProcedure {
public:
    LateProcedure(const wchar_t* library, const char* name) : library_(library), name_(name) {}
    FARPROC get();

private:
    const wchar_t* library_;
    const char* name_;
    FARPROC found_ = nullptr;
};

// Makes systemFunction answer null for these functions, as on a system that
// lacks them, so that the fallbacks for older systems can run on a newer one.
// The names are kept, not copied. Callers keep what they found in statics,
// so this is for the start of a process: it refuses (returns false) once any
// function has been looked up.
bool refuseSystemFunctions(std::span<const char* const> names);

// Makes systemLibrary find the loader's system-folder search flag refused,
// as Windows 7 without its loader update refuses it, so that its fallback
// runs on a newer system. Likewise only before any lookup (false after).
bool refuseSystemFolderSearch();

}  // namespace base::win32
