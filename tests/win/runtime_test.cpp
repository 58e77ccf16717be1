// The standard library's errors in the Windows programs (app/runtime_win32.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"

namespace {

// Those with a message are the program's own error with the library's text,
// which the handlers' error report shows; the %s and %zu of the library's
// formats are filled in.
TEST(Runtime, TheLibrarysErrorsWithAMessageAreTheProgramsErrorWithIt) {
    struct Case {
        const char* what;
        void (*raise)();
        const char* message;
    };
    const Case cases[] = {
        {"a position past the end", [] { (void)std::string("abc").substr(5); },
         "basic_string::substr: __pos (which is 5) > this->size() (which is 3)"},
        {"an index past the end", [] { (void)std::vector<int>(2).at(17); },
         "vector::_M_range_check: __n (which is 17) >= this->size() (which is 2)"},
        {"no number", [] { (void)std::stoi("x"); }, "stoi"},
        {"too long a string", [] { std::string().reserve(std::string().max_size() + 1); },
         "basic_string::_M_create"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const base::Error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        } catch (...) {
            ADD_FAILURE() << c.what << ": another error";
        }
    }
}

TEST(Runtime, TheLibrarysErrorsWithoutAMessageKeepTheirStandardTypes) {
    EXPECT_THROW((void)std::allocator<std::uint64_t>().allocate(SIZE_MAX / 4), std::bad_array_new_length);
}

}  // namespace
