#pragma once

#include <cstddef>

// The name of an enum value whose values count up from 0, from a list of
// names in the same order; a value past the list gets the first name.
template <class Enum, std::size_t Count>
constexpr const char* EnumName(Enum value, const char* const (&names)[Count]) {
    auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : names[0];
}
