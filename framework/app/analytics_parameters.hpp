#pragma once
// The parameters of an analytics event: named values of any simple kind, kept in the order the
// caller added them (the bridge sends them in that order).
//
//   ForwardAnalyticsCustom("PassLevel", {{"level", 3}, {"time", 91.5f}, {"first", true}});
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Nothing (an absent value), a text, a whole number, a real number or a flag. An enumeration
// value is passed as its name.
using AnalyticsValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value's standard text: a text unchanged, a number in decimal (the shortest form that
// reads back the same), a flag as True or False, an absent value as nothing.
std::string AnalyticsValueText(const AnalyticsValue& value);

// The bridge's parameter text: key, ",", value, "," for each entry in order, the last comma
// dropped: {type: Shop, action: ok} gives "type,Shop,action,ok"; no entries give "".
std::string AnalyticsParameterText(const AnalyticsParameters& parameters);
