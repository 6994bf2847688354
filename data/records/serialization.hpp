#pragma once
// The JSON forms in which the records keep their lists and dictionaries under one preference
// key. The texts are compact and fixed, since saved games hold them:
//   Serialization<T>            {"target":[...]}
//   Serialization<TKey,TValue>  {"keys":[...],"values":[...]}
// Strings are written as JSON strings, integers as JSON numbers:
//   {"keys":[0,1,2],"values":["1001","1001","1001"]}
//
// Reading follows the platform's reader for plain records: fields it does not know are
// ignored and a missing list reads as empty. A text that is not such an object, or a list
// entry of the wrong kind, does not read at all (FromJson is empty and says why). A dictionary
// keeps the pairs up to the shorter of its two lists; a key that repeats an earlier one is
// dropped, the first pair standing, and reported to the caller.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/ordered_dict.hpp"

namespace record_json {

// How one list entry of type T is written and read.
template <class T>
struct Element;

template <>
struct Element<std::string> {
  static constexpr const char* kKind = "a string";
  static nlohmann::json Write(const std::string& value) { return value; }
  static bool Read(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  }
  static std::string Describe(const std::string& value) { return "\"" + value + "\""; }
};

template <>
struct Element<int> {
  static constexpr const char* kKind = "a 32-bit integer";
  static nlohmann::json Write(int value) { return value; }
  static bool Read(const nlohmann::json& json, int& out) {
    if (json.is_number_unsigned()) {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(value);
      return true;
    }
    if (!json.is_number_integer()) return false;
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
  }
  static std::string Describe(int value) { return std::to_string(value); }
};

// The compact text of a JSON value; text that is not UTF-8 is written with replacement
// characters rather than failing.
std::string Dump(const nlohmann::json& json);

// The text parsed as a JSON object, or empty with `error` saying why.
std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);

// The list under `field` of `object` (a missing field is an empty list), or empty with
// `error` saying why.
template <class T>
std::optional<std::vector<T>> ReadList(const nlohmann::json& object, const char* field, std::string& error) {
  std::vector<T> list;
  auto it = object.find(field);
  if (it == object.end()) return list;
  if (!it->is_array()) {
    error = std::string("\"") + field + "\" is not a list";
    return std::nullopt;
  }
  list.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    T value{};
    if (!Element<T>::Read((*it)[i], value)) {
      error = "entry " + std::to_string(i) + " of \"" + field + "\" is not " + Element<T>::kKind;
      return std::nullopt;
    }
    list.push_back(std::move(value));
  }
  return list;
}

template <class T>
nlohmann::json WriteList(const std::vector<T>& list) {
  nlohmann::json array = nlohmann::json::array();
  for (const T& value : list) array.push_back(Element<T>::Write(value));
  return array;
}

}  // namespace record_json

template <class... T>
class Serialization;

// A list under one key: {"target":[...]}.
template <class T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

  std::vector<T> target;

  std::vector<T>& ToList() { return target; }

  std::string ToJson() const { return "{\"target\":" + record_json::Dump(record_json::WriteList(target)) + "}"; }

  static std::optional<Serialization> FromJson(std::string_view text, std::string* error = nullptr) {
    std::string why;
    std::optional<Serialization> read;
    if (std::optional<nlohmann::json> object = record_json::ParseObject(text, why))
      if (std::optional<std::vector<T>> list = record_json::ReadList<T>(*object, "target", why))
        read.emplace(std::move(*list));
    if (!read && error) *error = why;
    return read;
  }
};

// A dictionary under one key, as two parallel lists: {"keys":[...],"values":[...]}.
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
 public:
  using Dictionary = OrderedDict<TKey, TValue>;

  Serialization() = default;
  explicit Serialization(Dictionary dictionary) : target(std::move(dictionary)) {}

  std::vector<TKey> keys;
  std::vector<TValue> values;
  Dictionary target;  // not written itself: keys and values carry it

  Dictionary& ToDictionary() { return target; }

  // Before writing: both lists from the dictionary, in its order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    keys.reserve(target.size());
    values.reserve(target.size());
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  // After reading: the dictionary from the pairs of the two lists, up to the shorter one. A
  // repeated key keeps its first value; the repeats are returned, described for a log line.
  std::vector<std::string> OnAfterDeserialize() {
    std::vector<std::string> repeated;
    const std::size_t count = keys.size() < values.size() ? keys.size() : values.size();
    target = Dictionary();
    target.Reserve(count);
    for (std::size_t i = 0; i < count; ++i)
      if (!target.Add(keys[i], values[i])) repeated.push_back(record_json::Element<TKey>::Describe(keys[i]));
    return repeated;
  }

  std::string ToJson() {
    OnBeforeSerialize();
    return "{\"keys\":" + record_json::Dump(record_json::WriteList(keys)) +
           ",\"values\":" + record_json::Dump(record_json::WriteList(values)) + "}";
  }

  // Empty, with `error` saying why, when the text does not read; `repeatedKeys` receives the
  // keys dropped as repeats.
  static std::optional<Serialization> FromJson(std::string_view text, std::string* error = nullptr,
                                               std::vector<std::string>* repeatedKeys = nullptr) {
    std::string why;
    std::optional<nlohmann::json> object = record_json::ParseObject(text, why);
    std::optional<std::vector<TKey>> readKeys;
    std::optional<std::vector<TValue>> readValues;
    if (object) readKeys = record_json::ReadList<TKey>(*object, "keys", why);
    if (readKeys) readValues = record_json::ReadList<TValue>(*object, "values", why);
    if (!readValues) {
      if (error) *error = why;
      return std::nullopt;
    }
    Serialization read;
    read.keys = std::move(*readKeys);
    read.values = std::move(*readValues);
    std::vector<std::string> repeated = read.OnAfterDeserialize();
    if (repeatedKeys) *repeatedKeys = std::move(repeated);
    return read;
  }
};
