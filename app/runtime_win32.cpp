// What Morvane.exe takes in place of parts of the C++ runtime it links
// statically: the terminate handler and the functions by which the standard
// library raises its errors. The runtime's own ones bring in code that the
// program never needs: the C++ demangler, and the standard exception classes
// with the copy-on-write string they keep their messages in (together about
// 100 KB of the i686 file). Only the Windows programs link this file; the
// native ones keep their system's library.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>
#include <string>
#include <typeinfo>

#include "base/error.h"

// What runs when an exception finds no handler: the same lines as the
// runtime's handler, with the type's name as the compiler spells it
// ("N4base5ErrorE") instead of demangled, and the same end.
namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool terminating = false;
    if (terminating) {
        std::fputs("terminate called recursively\n", stderr);
        std::abort();
    }
    terminating = true;
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        std::fputs("terminate called after throwing an instance of '", stderr);
        std::fputs(type->name(), stderr);
        std::fputs("'\n", stderr);
        try {
            throw;
        } catch (const std::exception& e) {
            std::fputs("  what():  ", stderr);
            std::fputs(e.what(), stderr);
            std::fputs("\n", stderr);
        } catch (...) {
        }
    } else {
        std::fputs("terminate called without an active exception\n", stderr);
    }
    std::abort();
}

}  // namespace __gnu_cxx

// The standard library's errors with a message (a string grown too long, a
// position past the end, a bad number for std::stoi...) come as the program's
// own error with the library's message, which every handler's error report
// shows as it would the standard exception's; the program catches none of
// them by their standard type. The others keep their standard types, which
// carry no string. Every function of the runtime's set is defined here, so
// that no part of it is linked beside these.
namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }

void __throw_logic_error(const char* what) { throw base::Error(what); }
void __throw_domain_error(const char* what) { throw base::Error(what); }
void __throw_invalid_argument(const char* what) { throw base::Error(what); }
void __throw_length_error(const char* what) { throw base::Error(what); }
void __throw_out_of_range(const char* what) { throw base::Error(what); }
void __throw_runtime_error(const char* what) { throw base::Error(what); }
void __throw_range_error(const char* what) { throw base::Error(what); }
void __throw_overflow_error(const char* what) { throw base::Error(what); }
void __throw_underflow_error(const char* what) { throw base::Error(what); }

// The library's formats use only %s, %zu and %%.
void __throw_out_of_range_fmt(const char* format, ...) {
    std::string what;
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            what += va_arg(args, const char*);
            ++p;
        } else if (p[0] == '%' && p[1] == 'z' && p[2] == 'u') {
            what += to_string(va_arg(args, size_t));
            p += 2;
        } else if (p[0] == '%' && p[1] == '%') {
            what += '%';
            ++p;
        } else {
            what += *p;
        }
    }
    va_end(args);
    throw base::Error(what);
}

}  // namespace std
