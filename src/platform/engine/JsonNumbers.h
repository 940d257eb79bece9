#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

// Whether an integer JSON value fits a 32-bit int: get<int>() of a larger one
// would wrap silently.
inline bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Whether a JSON value is a number that a float holds finitely: 1e400 parses
// as infinity, and a larger double becomes infinity as a float.
inline bool FitsFloat(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<float>());
}
