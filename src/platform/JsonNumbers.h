#pragma once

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
