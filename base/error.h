#pragma once
// An error the program raises to stop a handler and show its message.

#include <exception>
#include <string>
#include <utility>

namespace base {

// Made on std::exception alone: std::runtime_error keeps its message in the
// C++ library's older, copy-on-write string, a second std::string of about
// 45 KB in a statically linked program.
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace base
