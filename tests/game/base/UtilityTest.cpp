/*
 * Pins down the number, time and small arithmetic helpers by tables of inputs and exact texts. The
 * cases gather around the borders: where a rounded value moves to the next unit, values no unit
 * can hold, and stored moments too far away for an int. Most helpers are called directly; a
 * TestEngine is created where the log or the stored preferences take part.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "game/base/Utility.h"
#include "support/TestEngine.h"

TEST(UtilityTest, FormatKShowsShortNotation) {
    struct Case {
        double value;
        const char* shown;
    };
    // Short notation keeps three significant digits, and rounding can move a value up a unit:
    // 999499 stays 999k, 999500 becomes 1.00M. 999.7 lies below 1000, so it gets no unit, yet N0
    // rounds it to 1,000.
    const Case cases[] = {
        {950, "950"},          {1000, "1.00k"},     {1500, "1.50k"},  {12345, "12.3k"},
        {123456, "123k"},      {999499, "999k"},    {999500, "1.00M"}, {1234567, "1.23M"},
        {999.7, "1,000"},      {0, "0"},            {-250, "-250"},    {1e12, "1.00T"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::FormatK(c.value, "N0", 1000, 1000, false, true), c.shown) << c.value;
}

// A saved money of "inf" once hung every start in this loop.
TEST(UtilityTest, FormatKEndsForEveryDouble) {
    TestEngine test;  // for the log
    struct Case {
        double value;
        int minValue;
        const char* shown;
    };
    // The unit nn stands at 1e66 and is the last one, so 1e70 is shown as 1e70 / 1e66 = 10,000 of
    // it.
    const Case cases[] = {
        {std::numeric_limits<double>::infinity(), 1000, "\u221e"},
        {-std::numeric_limits<double>::infinity(), 1000, "-\u221e"},
        {std::numeric_limits<double>::quiet_NaN(), 1000, "0"},
        {1e66, 1000, "1.00nn"},
        {1e70, 1000, "10,000nn"},
        {std::numeric_limits<double>::max(), 1000, nullptr},  // a float cannot hold it
        {5000, 0, nullptr},                                     // every value reaches a next unit of 0
        {5000, -5, nullptr},
        {std::numeric_limits<double>::denorm_min(), 1000, "0"},
    };
    for (const Case& c : cases) {
        const std::string shown = Utility::FormatK(c.value, "N0", 1000, c.minValue, false, true);
        // A row without a text only requires that the call returns and gives something to show.
        if (c.shown) {
            EXPECT_EQ(shown, c.shown) << c.value;
        }
        EXPECT_FALSE(shown.empty()) << c.value;
    }
    EXPECT_TRUE(test.Logged("past the largest unit"));
    // The digit count does not fit a 32-bit int, so it has to be capped while the format is read.
    EXPECT_EQ(Utility::FormatNumber(1.5, "N99999999999"), Utility::FormatNumber(1.5, "N20")) << "decimals are bounded";
}

TEST(UtilityTest, FormatKLowDecimalRule) {
    // The fifth argument drops the decimals of this small value although N2 asks for two.
    EXPECT_EQ(Utility::FormatK(5, "N2", 1000, 1000, true, false), "5");
    EXPECT_EQ(Utility::FormatK(5, "N2", 1000, 1000, false, false), "5.00");
    EXPECT_EQ(Utility::FormatNumber(1234567.891, "N2"), "1,234,567.89");
}

TEST(UtilityTest, ConvertToTimeAddsOneSecond) {
    // 59 becomes 60 seconds, one full minute; 3600 becomes 3601, one hour and one second.
    EXPECT_EQ(Utility::ConvertToTime(59), "01:00");
    EXPECT_EQ(Utility::ConvertToTime(3600), "1:00:01");
    EXPECT_EQ(Utility::ConvertToTime(3599), "00:00");
}

TEST(UtilityTest, SmallNumberHelpers) {
    EXPECT_EQ(Utility::Fib(0), 0);
    EXPECT_EQ(Utility::Fib(1), 1);
    EXPECT_EQ(Utility::Fib(10), 55);
    EXPECT_EQ(Utility::Fac(5), 120);
    EXPECT_EQ(Utility::GetNumberFromString("level 42 done"), 42);
    EXPECT_FALSE(Utility::GetNumberFromString("none").has_value());
    // Cuts instead of rounding: 1.239 gives 1.23, not 1.24.
    EXPECT_FLOAT_EQ(Utility::Truncate2(1.239, 2), 1.23f);
    // Keeps three significant digits, so 123456 gives 123000, while 12 has fewer than three and
    // stays as it is.
    EXPECT_DOUBLE_EQ(Utility::RoundToX(123456, 3), 123000);
    EXPECT_DOUBLE_EQ(Utility::RoundToX(12, 3), 12);
}

TEST(UtilityTest, TimeSinceLastExitReadsTheDeviceClock) {
    TestEngine test;
    EXPECT_FALSE(Utility::DateTimeSinceLastExit().has_value());
    Utility::SetLastExitTime(Utility::LocalTime() - (3 * 86400 + 2 * 3600 + 5));
    // The elapsed time has no whole minutes, and that part is left out of the text.
    EXPECT_EQ(Utility::DateTimeSinceLastExit(), "3 days, 2 hours, 5 seconds");
}

// A stored moment far off, or not a number, must not overflow the int of seconds.
TEST(UtilityTest, TimeSinceLastExitOfAMomentFarOffIsBounded) {
    TestEngine test;
    // Elapsed time is now minus the stored moment, so a far future one ends at INT_MIN and a far
    // past one at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"1e300", INT_MIN}, {"-1e300", INT_MAX}};
    for (const auto& [stored, seconds] : cases) {
        test.engine->preferences().SetString("lastExitTime", stored);
        EXPECT_TRUE(Utility::DateTimeSinceLastExit().has_value()) << stored;
        // The call above also stores the elapsed seconds here, so it has to run first.
        EXPECT_EQ(Utility::bonusTimeInSeconds.Get(), seconds) << stored;
    }
    test.engine->preferences().SetString("lastExitTime", "inf");
    EXPECT_FALSE(Utility::DateTimeSinceLastExit().has_value()) << "a moment that is not finite reads as never";
}
