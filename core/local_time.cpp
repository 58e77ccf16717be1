#include "core/local_time.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/datetime.h"

double Now() { return platform::encodeDateTime(platform::os().clock.localTime()); }

namespace {

// The number as printf's "%0<width>d" writes it: the sign, then the digits
// with zeros in front up to the width. Written here rather than with
// snprintf, whose MinGW implementation brings the whole of printf's
// floating-point formatting into the program.
void appendPadded(std::string& text, int value, std::size_t width) {
    char digits[16];
    const unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    const char* end = std::to_chars(digits, std::end(digits), magnitude).ptr;
    const std::size_t length = std::size_t(value < 0) + std::size_t(end - digits);
    if (value < 0) text += '-';
    if (length < width) text.append(width - length, '0');
    text.append(std::string_view(digits, end));
}

}  // namespace

std::string DateTimeToStr(double value) {
    // The system's fields hold the years 1601 to 30827 only: another year
    // would reach it cut to 16 bits, as some other year.
    const platform::SystemTime t = platform::decodeDateTime(value);
    if (t.year >= 1601 && t.year <= 30827) {
        platform::Clock& clock = platform::os().clock;
        const std::optional<std::string> date = clock.shortDate(t);
        const std::optional<std::string> time = date ? clock.longTime(t) : std::nullopt;
        if (time) return *date + " " + *time;
    }
    return NumericDateTimeText(value);
}

std::string NumericDateTimeText(double value) {
    const platform::SystemTime t = platform::decodeDateTime(value);
    std::string text;
    appendPadded(text, t.day, 2);
    text += '.';
    appendPadded(text, t.month, 2);
    text += '.';
    appendPadded(text, t.year, 4);
    text += ' ';
    appendPadded(text, t.hour, 2);
    text += ':';
    appendPadded(text, t.minute, 2);
    text += ':';
    appendPadded(text, t.second, 2);
    return text;
}
