/*
 * Converts between Unix milliseconds and dates written as text, with no time zone or locale
 * lookups. Parse checks the fixed layout, then the field values, and turns the date into a day
 * count with DaysFromCivil. Format, CivilText and HourOf go the other way, all through ToCivil,
 * which splits a millisecond count into calendar fields. Both directions count years from March,
 * so the leap day falls at the end of the counted year.
 */
#include "platform/engine/HttpDate.h"

#include <array>
#include <cstdio>

namespace {
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Does no bounds check, so the caller must know that at + count lies within text. Signs and spaces
// are rejected too, not just letters.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, because it indexes the table directly.
unsigned DaysInMonth(int year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}
}  // namespace

// Howard Hinnant's days-from-civil: exact for every proleptic Gregorian date.
std::int64_t HttpDate::DaysFromCivil(int year, unsigned month, unsigned day) {
    // January and February belong to the previous March-based year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1 and yearOfEra 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // March 1 is day 0. For 1970-01-01 the month term is 10, giving day 306 of year 1969; the
    // final subtraction then makes the result 0.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

std::optional<std::int64_t> HttpDate::Parse(std::string_view text) {
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'": 29 characters exactly.
    if (text.size() != 29) return std::nullopt;
    // The length check above makes these fixed positions, and the ones read below, valid.
    if (text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' || text[19] != ':' ||
        text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    auto weekday = IndexOf(kWeekdays, text.substr(0, 3));
    auto month = IndexOf(kMonths, text.substr(8, 3));
    auto day = Digits(text, 5, 2);
    auto year = Digits(text, 12, 4);
    auto hour = Digits(text, 17, 2);
    auto minute = Digits(text, 20, 2);
    auto second = Digits(text, 23, 2);
    if (!weekday || !month || !day || !year || !hour || !minute || !second) return std::nullopt;
    unsigned monthNumber = static_cast<unsigned>(*month + 1);
    // Day 0 and 31 Apr fail here, as does a leap second written as 60.
    if (*year < 1 || *day < 1 || static_cast<unsigned>(*day) > DaysInMonth(*year, monthNumber) || *hour > 23 ||
        *minute > 59 || *second > 59)
        return std::nullopt;
    // For 06 Nov 1994 this is 9075, and 9075 % 7 = 3, so the weekday below is (3 + 7 + 4) % 7 = 0,
    // Sunday. Adding 7 keeps dates before 1970 from giving a negative index.
    std::int64_t days = DaysFromCivil(*year, monthNumber, static_cast<unsigned>(*day));
    // 1970-01-01 was a Thursday (index 4).
    if (((days % 7 + 7 + 4) % 7) != *weekday) return std::nullopt;
    std::int64_t seconds = days * 86400 + *hour * 3600 + *minute * 60 + *second;
    return seconds * 1000;
}

namespace {
struct Civil {
    std::int64_t year;
    unsigned month, day, weekday;
    std::int64_t hour, minute, second;
};

Civil ToCivil(std::int64_t unixMillis) {
    // Seconds and days both round down, so times before 1970 stay in the right day: -1 ms becomes
    // second -1, day -1, and 86399 seconds into it, 23:59:59 on 1969-12-31.
    std::int64_t seconds = unixMillis / 1000 - (unixMillis % 1000 < 0 ? 1 : 0);
    std::int64_t days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    std::int64_t inDay = seconds - days * 86400;
    // civil-from-days, the inverse of DaysFromCivil.
    std::int64_t z = days + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned dayOfEra = static_cast<unsigned>(z - era * 146097);
    unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400;
    unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months since March: day 306 gives mp 10, hence day 1 of month 1, and the year moves on by
    // one below.
    unsigned mp = (5 * dayOfYear + 2) / 153;
    unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    unsigned month = mp < 10 ? mp + 3 : mp - 9;
    if (month <= 2) ++year;
    unsigned weekday = static_cast<unsigned>((days % 7 + 7 + 4) % 7);
    return {year, month, day, weekday, inDay / 3600, inDay / 60 % 60, inDay % 60};
}
}  // namespace

std::string HttpDate::Format(std::int64_t unixMillis) {
    Civil c = ToCivil(unixMillis);
    char text[48];
    // A string_view need not end in a null, so %s gets string copies, which live until the call
    // ends.
    std::snprintf(text, sizeof text, "%s, %02u %s %04lld %02lld:%02lld:%02lld GMT",
                  std::string(kWeekdays[c.weekday]).c_str(), c.day, std::string(kMonths[c.month - 1]).c_str(),
                  static_cast<long long>(c.year), static_cast<long long>(c.hour), static_cast<long long>(c.minute),
                  static_cast<long long>(c.second));
    return text;
}

std::string HttpDate::CivilText(std::int64_t unixMillis) {
    Civil c = ToCivil(unixMillis);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(c.year), c.month,
                  c.day, static_cast<long long>(c.hour), static_cast<long long>(c.minute),
                  static_cast<long long>(c.second));
    return text;
}

int HttpDate::HourOf(std::int64_t unixMillis) { return static_cast<int>(ToCivil(unixMillis).hour); }
