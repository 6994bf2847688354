#pragma once
// A stored preference: an int32, a float32 or a UTF-8 string, read back only as the type
// it was stored with.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

// The variant's alternatives follow PrefType; both numbers are written to disk, never renumber.
using PrefValue = std::variant<int32_t, float, std::string>;
enum class PrefType : int { Int = 0, Float = 1, String = 2 };

inline PrefType TypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index()); }

using PrefMap = std::map<std::string, PrefValue, std::less<>>;
using PrefKeySet = std::set<std::string, std::less<>>;

}  // namespace engine
