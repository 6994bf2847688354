/*
 * Turns what the preference store holds into usable values, replacing anything absent or damaged
 * with a default and logging the damage. The plain number reads settle presence and type, and the
 * ranged ones call them before checking the bounds. Times and JSON both go through the text read
 * and treat an empty text as nothing stored. The object only borrows the store and the log, so it
 * must not outlive the world they come from.
 */
#include "data/records/saved_values.hpp"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/world.hpp"
#include "engine/platform/wall_clock.hpp"

SavedValues::SavedValues(engine::World& world) : SavedValues(world.prefs(), world.log()) {}

std::optional<SavedValues> SavedValues::Active() {
  engine::World* world = engine::World::Active();
  if (!world) return std::nullopt;
  return SavedValues(*world);
}

// A key stored with another type reads as whatever default is asked for: two reads with
// different defaults tell it from a stored value.
int SavedValues::ReadInt(std::string_view key, int absent) const {
  if (!prefs_.HasKey(key)) return absent;
  const int32_t first = prefs_.GetInt(key, 0);
  // Only a first answer of 0 is in doubt. A stored 0 answers 0 again, while a key of another type
  // now answers 1; any other first answer must come from the store.
  if (first == 0 && prefs_.GetInt(key, 1) == 1) {
    ReportUnreadable(key, "not stored as an integer");
    return absent;
  }
  return first;
}

float SavedValues::ReadFloat(std::string_view key, float absent) const {
  if (!prefs_.HasKey(key)) return absent;
  const float first = prefs_.GetFloat(key, 0.0f);
  if (first == 0.0f && prefs_.GetFloat(key, 1.0f) == 1.0f) {
    ReportUnreadable(key, "not stored as a real");
    return absent;
  }
  // The plain read has no bounds to stop an infinity or a NaN, so they are turned away here.
  if (!std::isfinite(first)) {
    ReportUnreadable(key, "not a finite number");
    return absent;
  }
  return first;
}

namespace {

// Words the reason for the error line; an upper bound at the type's maximum counts as none. A
// value of -4 with a least of 1 reads "-4 is below its least value 1", and 7 in 0 to 3 reads "7 is
// outside its range 0 to 3".
template <class T>
std::string RangeText(T value, T least, T most) {
  const auto text = [](T v) {
    // std::to_string would print 0.5 as 0.500000; the stream prints it short.
    if constexpr (std::is_floating_point_v<T>) {
      std::ostringstream out;
      out << v;
      return out.str();
    } else {
      return std::to_string(v);
    }
  };
  // Only for floating types is min() the least positive normal value; for an int it is the most
  // negative one, so this wording is left out there.
  if constexpr (std::is_floating_point_v<T>) {
    // The least positive value stands for "above 0".
    if (least == std::numeric_limits<T>::min() && most == std::numeric_limits<T>::max())
      return text(value) + " is not above 0";
  }
  if (most == std::numeric_limits<T>::max()) return text(value) + " is below its least value " + text(least);
  return text(value) + " is outside its range " + text(least) + " to " + text(most);
}

}  // namespace

// The default should lie inside the range itself: an absent key returns it through the plain read,
// and outside the bounds it would be reported as damage.
int SavedValues::ReadInt(std::string_view key, int absent, int least, int most) const {
  const int value = ReadInt(key, absent);
  if (value >= least && value <= most) return value;
  ReportUnreadable(key, RangeText(value, least, most));
  return absent;
}

float SavedValues::ReadFloat(std::string_view key, float absent, float least, float most) const {
  const float value = ReadFloat(key, absent);
  if (value >= least && value <= most) return value;
  ReportUnreadable(key, RangeText(value, least, most));
  return absent;
}

std::string SavedValues::ReadText(std::string_view key, std::string_view absent) const {
  if (!prefs_.HasKey(key)) return std::string(absent);
  // The same probe with two unlikely texts: a stored "\x01" answers itself both times and is kept.
  std::string first = prefs_.GetString(key, "\x01");
  if (first == "\x01" && prefs_.GetString(key, "\x02") == "\x02") {
    ReportUnreadable(key, "not stored as text");
    return std::string(absent);
  }
  return first;
}

std::optional<std::int64_t> SavedValues::ReadTime(std::string_view key) const {
  const std::string text = ReadText(key, "");
  if (text.empty()) return std::nullopt;
  std::optional<std::int64_t> ticks = engine::TicksFromText(text);
  if (!ticks) ReportUnreadable(key, "\"" + text + "\" is not a time in decimal ticks");
  return ticks;
}

// Stored as text because the store's integers are read as 32 bits, too narrow for a 64-bit tick
// count.
void SavedValues::WriteTime(std::string_view key, std::int64_t ticks) {
  prefs_.SetString(key, engine::TicksToText(ticks));
}

std::optional<std::string> SavedValues::JsonText(std::string_view key) const {
  std::string text = ReadText(key, "");
  if (text.empty()) return std::nullopt;
  return text;
}

void SavedValues::ReportUnreadable(std::string_view key, std::string_view why) const {
  log_.Error("RecordUtil: the saved value of \"" + std::string(key) + "\" cannot be read (" + std::string(why) +
             "); using its default");
}

void SavedValues::ReportRepeats(std::string_view key, const std::vector<std::string>& repeated) const {
  // One error line for each repeat; an empty list logs nothing, so ReadDict calls this without
  // checking.
  for (const std::string& repeat : repeated)
    log_.Error("RecordUtil: the saved value of \"" + std::string(key) + "\" repeats the key " + repeat +
               "; the first entry is kept");
}
