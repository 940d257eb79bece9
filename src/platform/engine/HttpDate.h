#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The date of an HTTP "date" header, in exactly the RFC 1123 form
// "Sun, 06 Nov 1994 08:49:37 GMT" (English names, two-digit day, GMT).
class HttpDate {
public:
    // Unix milliseconds; none when the text does not match the form, names a
    // date that does not exist, or a weekday that is not that date's.
    static std::optional<std::int64_t> Parse(std::string_view text);
    static std::string Format(std::int64_t unixMillis);
    // "YYYY-MM-DD HH:MM:SS" and the hour (0 to 23) of a wall time given as Unix ms.
    static std::string CivilText(std::int64_t unixMillis);
    static int HourOf(std::int64_t unixMillis);
    // Days since 1970-01-01 of a civil date.
    static std::int64_t DaysFromCivil(int year, unsigned month, unsigned day);
};
