/*
 * Checks reading and writing of HTTP Date header text against Unix milliseconds, with a table of
 * accepted and refused texts and a few exact conversions.
 */
#include <gtest/gtest.h>

#include "platform/engine/HttpDate.h"

namespace {
TEST(HttpDateTest, ParsesExactlyTheRfc1123FormAndNothingLooser) {
    struct Case {
        const char* text;
        // nullopt means the text must be refused; it is not the same as 0, which is the valid
        // start of 1970.
        std::optional<std::int64_t> unixMillis;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777000},  {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199000}, {"Thu, 01 Jan 2026 10:00:00 GMT", 1767261600000},
        {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},   // a weekday that is not that date's
        {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},  // the old RFC 850 form
        {"Sun Nov  6 08:49:37 1994", std::nullopt},        // asctime
        {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},    // one-digit day
        {"sun, 06 nov 1994 08:49:37 GMT", std::nullopt},   // names in lower case
        {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},  {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
        {"Sat, 29 Feb 2025 10:00:00 GMT", std::nullopt},  // not a leap year
        {"Thu, 01 Jan 2026 24:00:00 GMT", std::nullopt},  {"Thu, 01 Jan 2026 10:60:00 GMT", std::nullopt},
        {"Thu, 01 Jan 2026 10:00:+1 GMT", std::nullopt},  {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HttpDate::Parse(c.text), c.unixMillis);
    }
}

TEST(HttpDateTest, FormatsBackToTheSameTextAndToCivilTime) {
    EXPECT_EQ(HttpDate::Format(784111777000), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(HttpDate::Parse(HttpDate::Format(1709251199000)), 1709251199000);
    // The 500 ms left over are dropped from the text.
    EXPECT_EQ(HttpDate::CivilText(1767261600500), "2026-01-01 10:00:00");
    // Before 1970 the time rounds down: -1 ms belongs to the last second of 1969, where division
    // toward zero would give 1970-01-01 00:00:00.
    EXPECT_EQ(HttpDate::CivilText(-1), "1969-12-31 23:59:59");
    EXPECT_EQ(HttpDate::HourOf(1767261600000), 10);
}
}  // namespace
