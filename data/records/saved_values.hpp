#pragma once
// Typed reads and writes of the saved records over the preference store.
//
// A read never stops a load: a key that is absent gives the caller's default, and a key whose
// value cannot be read (stored with another type, JSON that does not read, a time that is not
// decimal ticks) gives that same default with an error line naming the key, so one damaged
// value never locks a player out of the rest of the save. The damaged value itself stays in
// the store until the game writes the key again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ordered_dict.hpp"
#include "data/records/serialization.hpp"
#include "engine/platform/log.hpp"
#include "engine/prefs/pref_store.hpp"

namespace engine {
class World;
}

class SavedValues {
 public:
  SavedValues(engine::PrefStore& prefs, engine::Log& log) : prefs_(prefs), log_(log) {}
  explicit SavedValues(engine::World& world);
  // The active world's, or none without a world.
  static std::optional<SavedValues> Active();

  int ReadInt(std::string_view key, int absent) const;
  float ReadFloat(std::string_view key, float absent) const;
  // The same, and a value outside [least, most] also gives the default with an error line
  // naming the key: the game never writes one, so it is damage, and used as it stands it
  // would break what reads it (a facing of 7, a level of -4).
  int ReadInt(std::string_view key, int absent, int least, int most) const;
  float ReadFloat(std::string_view key, float absent, float least, float most) const;
  std::string ReadText(std::string_view key, std::string_view absent) const;
  // A point in time (local ticks); none when absent, empty or unreadable.
  std::optional<std::int64_t> ReadTime(std::string_view key) const;
  // The list or dictionary under the key; none when absent or empty (the caller's default)
  // and when it does not read. A dictionary that repeats a key keeps the first pair and says so.
  template <class T>
  std::optional<std::vector<T>> ReadList(std::string_view key) const;
  template <class TKey, class TValue>
  std::optional<OrderedDict<TKey, TValue>> ReadDict(std::string_view key) const;

  void WriteInt(std::string_view key, int value) { prefs_.SetInt(key, value); }
  void WriteFloat(std::string_view key, float value) { prefs_.SetFloat(key, value); }
  void WriteText(std::string_view key, std::string_view value) { prefs_.SetString(key, value); }
  void WriteTime(std::string_view key, std::int64_t ticks);
  template <class T>
  void WriteList(std::string_view key, const std::vector<T>& list) {
    prefs_.SetString(key, Serialization<T>(list).ToJson());
  }
  template <class TKey, class TValue>
  void WriteDict(std::string_view key, const OrderedDict<TKey, TValue>& dictionary) {
    prefs_.SetString(key, Serialization<TKey, TValue>(dictionary).ToJson());
  }
  // Commits every write so far and makes it durable.
  void Flush() { prefs_.Save(); }

  engine::PrefStore& prefs() const { return prefs_; }
  engine::Log& log() const { return log_; }

 private:
  // The stored text of a JSON key; none (with a line when it is not text) for the default.
  std::optional<std::string> JsonText(std::string_view key) const;
  void ReportUnreadable(std::string_view key, std::string_view why) const;
  void ReportRepeats(std::string_view key, const std::vector<std::string>& repeated) const;

  engine::PrefStore& prefs_;
  engine::Log& log_;
};

template <class T>
std::optional<std::vector<T>> SavedValues::ReadList(std::string_view key) const {
  std::optional<std::string> text = JsonText(key);
  if (!text) return std::nullopt;
  std::string why;
  std::optional<Serialization<T>> read = Serialization<T>::FromJson(*text, &why);
  if (!read) {
    ReportUnreadable(key, why);
    return std::nullopt;
  }
  return std::move(read->ToList());
}

template <class TKey, class TValue>
std::optional<OrderedDict<TKey, TValue>> SavedValues::ReadDict(std::string_view key) const {
  std::optional<std::string> text = JsonText(key);
  if (!text) return std::nullopt;
  std::string why;
  std::vector<std::string> repeated;
  std::optional<Serialization<TKey, TValue>> read = Serialization<TKey, TValue>::FromJson(*text, &why, &repeated);
  if (!read) {
    ReportUnreadable(key, why);
    return std::nullopt;
  }
  ReportRepeats(key, repeated);
  return std::move(read->ToDictionary());
}
