#pragma once
// A key-value store held in one in-memory JSON object, one per world. Values keep their JSON
// kind: a read answers its default unless the member exists with the kind asked for (an
// integer is not a real). Nothing is written to disk here; a caller keeps ToJson() and gives
// it back to Serialize. Serialize accepts only a JSON object; anything else is refused with a
// log line and the store stays as it was.
#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class QJJsonPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void Clear();
  static std::string ToJson();
  // False (refused, store unchanged) for text that is not JSON or not an object.
  static bool Serialize(std::string_view json);
  // Only a JSON value itself (a text goes to the overload above, not into a JSON string).
  template <class J>
    requires std::same_as<J, nlohmann::json>
  static bool Serialize(const J& value) {
    return SerializeValue(value);
  }

  // The world's root object (sJsonRoot).
  static nlohmann::json& sJsonRoot();

 private:
  static bool SerializeValue(const nlohmann::json& value);
};
