#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// An enumeration value of an event parameter; the service receives its name.
struct AnalyticsEnum {
    std::string name;
    bool operator==(const AnalyticsEnum&) const = default;
};

using AnalyticsValue = std::variant<int, double, bool, std::string, AnalyticsEnum>;

// The parameters of one event, kept in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The parameters every analytics event carries: "week", "level" (both counted
// from 1) and "progression", in this order.
AnalyticsParameters StandardParameters(int week1Based, int level1Based, int progression);

// A new map filled from the given maps in order; a key keeps the value of the
// first map that has it, later duplicates are ignored.
AnalyticsParameters Combine(std::initializer_list<const AnalyticsParameters*> maps);

// The text the service receives for a value: integers in decimal, enumeration
// values by name, booleans as "True"/"False", strings unchanged.
std::string AnalyticsValueText(const AnalyticsValue& value);
