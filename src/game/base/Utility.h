#pragma once

#include "platform/engine/EngineStatic.h"
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

// Number and time helpers. FormatK is the short notation of money and prices
// (12 345 shows as 12.3k); numbers use "," for groups and "." for decimals on
// every device.
class Utility {
public:
    static inline EngineStatic<int> bonusTimeInSeconds;
    static inline const glm::vec4 enabledColor{1, 1, 1, 1};
    static inline const glm::vec4 disabledColor{1, 1, 1, 0.5f};
    static inline const glm::vec4 exploredAlpha{1, 1, 1, 0.75f};
    static inline const glm::vec4 zeroAlpha{1, 1, 1, 0};

    static std::string FormatK(double target, const std::string& lowDecimalFormat = "N0", int maxValue = 1000,
                               int minValue = 1000, bool isIgnoreLowDecWhenLessThanMinValue = false,
                               bool isAuto = true);
    // The "Nk" numeric format: group separators and k decimals ("N0", "N2").
    static std::string FormatNumber(double value, const std::string& format);
    // Shortest text that reads back to the same double ("100", "12.5").
    static std::string DoubleText(double value);
    // Every occurrence of from replaced by to, left to right.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

    static std::string ConvertToTime(float seconds);
    static double LocalTime();
    static double LastExitTime();
    static void SetLastExitTime(double value);
    static std::optional<std::string> DateTimeSinceLastExit();
    static std::optional<int> GetNumberFromString(const std::string& text);
    static double DateToTimeUnix();
    static float Truncate2(double value, int digits);
    static double RoundToX(double number, int digits);
    static double RoundToXFromEnd(double number, int digits);
    static double RoundToXFromEnd(double number);
    static std::int64_t Fib(int n);
    static std::int64_t Fac(int x);
    // Where the main camera's ray through the pointer starts (on its near
    // plane), with z set to 0; the origin when there is no main camera.
    static glm::vec3 MousePointInWorld();

    template <class T>
    static std::vector<T>& ShuffleArray(std::vector<T>& array) {
        std::mt19937 generator(static_cast<std::uint32_t>(DateToTimeUnix()));
        for (std::size_t k = array.size(); k-- > 1;) {
            std::uniform_int_distribution<std::size_t> pick(0, k);
            std::swap(array[k], array[pick(generator)]);
        }
        return array;
    }
};
