/*
 * Turns numbers and times into display text, reads some of them back, and adds rounding and
 * integer maths. FormatK scales a value down to a suffix and leaves the digits to FormatNumber.
 * The exit time makes a round trip: SetLastExitTime stores seconds as text, LastExitTime reads
 * them, and DateTimeSinceLastExit subtracts them from LocalTime and leaves the gap in
 * bonusTimeInSeconds. Clock, preferences and camera come from the current engine, so the functions
 * that use them need one to exist.
 */
#include "game/base/Utility.h"
#include "game/base/SaveKeys.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/TouchInput.h"

namespace {
// The index counts divisions by 1000: 1 is k, 2 is M. The order therefore carries the meaning, and
// a further suffix belongs at the end.
const char* const kSuffixes[] = {"",   "k",  "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc",
                                 "U",  "D",  "a", "j", "aa", "jj", "!",  "!!", "ss", "dd", "nn"};
constexpr int kSuffixCount = sizeof(kSuffixes) / sizeof(kSuffixes[0]);
constexpr int kMaxDecimals = 20;

// Seconds between 1900-01-01 and 1970-01-01.
constexpr double kSeconds1900To1970 = 2208988800.0;

}  // namespace

std::string Utility::DoubleText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string Utility::FormatNumber(double value, const std::string& format) {
    int decimals = 0;
    if (format.size() > 1 && (format[0] == 'N' || format[0] == 'n'))
        decimals = std::clamp(static_cast<int>(std::strtol(format.c_str() + 1, nullptr, 10)), 0, kMaxDecimals);
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, std::fabs(value));
    std::string digits(buffer);
    std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 12345 becomes 12,345.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // The sign is judged on the rounded digits, so -0.4 with N0 gives 0 and not -0.
    bool negative = value < 0 && std::strtod(digits.c_str(), nullptr) != 0.0;
    return (negative ? "-" : "") + grouped + fraction;
}

// With the defaults, 12345 becomes 12.345 at unit k, its two whole digits choose N1, and the text
// is 12.3k.
std::string Utility::FormatK(double target, const std::string& lowDecimalFormat, int maxValue, int minValue,
                             bool isIgnoreLowDecWhenLessThanMinValue, bool isAuto) {
    // Money is bounded where it is read, so these come only from a bug; the
    // loop below would never end on them.
    if (std::isnan(target)) return FormatNumber(0, lowDecimalFormat);
    if (std::isinf(target)) return target > 0 ? "\u221e" : "-\u221e";
    // With a positive maxValue every finite negative number ends here, so -5000 is written as
    // -5,000 without a suffix.
    if (target < maxValue) {
        bool small = (target > -minValue && target < 0) || (target > 0 && target < minValue);
        return FormatNumber(target, isIgnoreLowDecWhenLessThanMinValue && small ? "N0" : lowDecimalFormat);
    }
    double value = target / 1000.0;
    int unit = 1;
    // Past the table the unit stops growing, so every double ends the loop
    // (a value too large for a float, or a minValue of 0 or less, would not).
    auto reachesNextUnit = [&] { return std::nearbyint(static_cast<float>(value)) >= minValue; };
    // The rounded value decides: 999600 is 999.6k, which rounds to 1000, so it moves on and prints
    // as 1.00M.
    while (unit < kSuffixCount - 1 && reachesNextUnit()) {
        value /= 1000.0;
        ++unit;
    }
    std::string format = lowDecimalFormat;
    if (isAuto) {
        std::string text = DoubleText(value);
        std::string whole = text.substr(0, text.find('.'));
        std::size_t length = DoubleText(std::strtod(whole.c_str(), nullptr)).size();
        // One whole digit gets two decimals, two get one, three to five get none: 1.23k, 12.3k,
        // 123k.
        format = length == 3 ? "N0" : length == 2 ? "N1" : (length == 4 || length == 5) ? "N0" : "N2";
    }
    if (reachesNextUnit()) Log::Warning("FormatK: " + DoubleText(target) + " is past the largest unit");
    return FormatNumber(value, format) + kSuffixes[unit];
}

std::string Utility::ConvertToTime(float seconds) {
    // The fraction is dropped and one second added, so 0.4 shows as 00:01 and 3661.2 as 1:01:02.
    long total = static_cast<long>(seconds) + 1;
    long hours = total / 3600;
    long minutes = (total / 60) % 60;
    long rest = total % 60;
    char buffer[64];
    double totalHours = total / 3600.0;
    if (totalHours > 1)
        std::snprintf(buffer, sizeof(buffer), "%ld:%02ld:%02ld", hours, minutes, rest);
    else
        std::snprintf(buffer, sizeof(buffer), "%02ld:%02ld", minutes, rest);
    return buffer;
}

double Utility::LocalTime() {
    DeviceInfo& device = Engine::Current().device();
    // Milliseconds become seconds, the device's offset makes them local, and the constant moves
    // the starting point to 1900.
    return device.UnixMillis() / 1000.0 + device.LocalUtcOffsetSeconds() + kSeconds1900To1970;
}

double Utility::LastExitTime() {
    std::string text = Engine::Current().preferences().GetString(SaveKeys::lastExitTime, "0");
    // Text that is no number parses as 0 and so also means never.
    const double seconds = std::strtod(text.c_str(), nullptr);
    // A stored moment that is not a finite time reads as never.
    return std::isfinite(seconds) ? seconds : 0;
}

void Utility::SetLastExitTime(double value) { Engine::Current().preferences().SetString(SaveKeys::lastExitTime, DoubleText(value)); }

std::optional<std::string> Utility::DateTimeSinceLastExit() {
    if (LastExitTime() == 0) return std::nullopt;
    // Clamped first: a moment far in the past or future would overflow the int.
    bonusTimeInSeconds.Get() = static_cast<int>(std::clamp<double>(LocalTime() - LastExitTime(), INT_MIN, INT_MAX));
    long total = bonusTimeInSeconds.Get();
    long days = total / 86400;
    // Years count 365 days and months 30, so 400 days are 1 year, 1 month and 5 days.
    long years = days / 365;
    long months = (days % 365) / 30;
    long remainingDays = (days % 365) % 30;
    long hours = (total / 3600) % 24;
    long minutes = (total / 60) % 60;
    long seconds = total % 60;
    std::string text;
    auto part = [&text](long count, const char* unit) {
        if (count > 0) text += std::to_string(count) + unit;
    };
    part(years, " years, ");
    part(months, " months, ");
    part(remainingDays, " days, ");
    part(hours, " hours, ");
    part(minutes, " minutes, ");
    text += std::to_string(seconds) + " seconds";
    return text;
}

// Reads the first run of digits, so "Day 12b" gives 12 and a minus sign in front is ignored;
// digits too large for an int give no value.
std::optional<int> Utility::GetNumberFromString(const std::string& text) {
    std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) {
        Log::Error("GetNumberFromString: no digits in \"" + text + "\"");
        return std::nullopt;
    }
    int number = 0;
    auto result = std::from_chars(text.data() + start, text.data() + text.size(), number);
    if (result.ec != std::errc()) return std::nullopt;
    return number;
}

double Utility::DateToTimeUnix() { return static_cast<double>(Engine::Current().device().UnixMillis()); }

float Utility::Truncate2(double value, int digits) {
    double scale = std::pow(10.0, digits);
    // Cuts toward zero: 2.678 with two digits gives 2.67, and -2.678 gives -2.67.
    return static_cast<float>(std::trunc(value * scale) / scale);
}

double Utility::RoundToX(double number, int digits) {
    if (number == 0) return 0;
    int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(number)))) + 1;
    // Numbers with no more whole digits than asked for come back untouched, fraction included;
    // 12345 with two digits is scaled by 1000 and gives 12000.
    if (magnitude <= digits) return number;
    double scale = std::pow(10.0, magnitude - digits);
    return std::nearbyint(number / scale) * scale;
}

double Utility::RoundToXFromEnd(double number, int digits) {
    // A positive count rounds decimals, a negative one whole digits: 2 gives steps of 0.01, -3
    // steps of 1000.
    double scale = std::pow(10.0, -digits);
    return std::nearbyint(number / scale) * scale;
}

double Utility::RoundToXFromEnd(double number) {
    // Larger numbers lose more digits: 12346 becomes 12350, while 10000 and below stay as they
    // are.
    int power = number > 10000000000.0 ? 4 : number > 10000000.0 ? 3 : number > 10000.0 ? 1 : 0;
    if (power == 0) return number;
    return RoundToXFromEnd(number, -power);
}

// Fib(1) and Fib(2) are both 1; the result fits 64 bits up to n = 92.
std::int64_t Utility::Fib(int n) {
    std::int64_t previous = 0, current = 1;
    if (n <= 0) return 0;
    for (int i = 1; i < n; ++i) {
        std::int64_t next = previous + current;
        previous = current;
        current = next;
    }
    return current;
}

// Gives 1 for x below 2; the result fits 64 bits up to x = 20.
std::int64_t Utility::Fac(int x) {
    std::int64_t result = 1;
    for (int i = 2; i <= x; ++i) result *= i;
    return result;
}

std::string Utility::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing a with aa comes to an end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

glm::vec3 Utility::MousePointInWorld() {
    Engine& engine = Engine::Current();
    Camera* camera = Camera::Main(engine);
    if (!camera) {
        Log::Warning("MousePointInWorld: there is no main camera");
        return glm::vec3(0.0f);
    }
    auto* touch = engine.Service<TouchInput>();
    glm::vec2 pointer = touch ? touch->pointerPosition() : glm::vec2(UiRect::kCanvasWidth, UiRect::kCanvasHeight) * 0.5f;
    Ray ray = camera->ScreenPointToRay(pointer);
    // The engine's ray starts at the camera; the point under the pointer on
    // the near plane is where a picking ray starts.
    float along = glm::dot(ray.direction, camera->sceneObject().transform().Forward());
    // The near distance is measured along the camera's forward axis, so a slanted ray travels
    // farther: at a cosine of 0.5, twice nearClip.
    glm::vec3 origin = along > 0.0f ? ray.At(camera->nearClip / along) : ray.origin;
    origin.z = 0.0f;
    return origin;
}
