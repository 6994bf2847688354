/*
 * Reads and writes typed values in a JSON object that sJsonRoot looks up again on each call, so
 * the data follows whichever world is active. Typed reads go through Member and check the stored
 * kind before converting, while writes replace a member whatever kind it had. Loading parses and
 * checks the new value first and replaces the root last, which is what keeps a refused load from
 * touching the store.
 */
#include "framework/utils/qj_json_prefs.hpp"

#include <limits>

#include "engine/core/world.hpp"

namespace {

struct JsonPrefsState {
  // An empty object rather than null, so an untouched store dumps as {} and Serialize accepts that
  // text again.
  nlohmann::json root = nlohmann::json::object();
};

// The pointer aims into the live root, so use it at once and do not keep it across a write, Clear
// or Serialize.
const nlohmann::json* Member(std::string_view key) {
  const nlohmann::json& root = QJJsonPrefs::sJsonRoot();
  auto it = root.find(std::string(key));
  return it == root.end() ? nullptr : &*it;
}

void Refused(const std::string& why) {
  if (engine::World* world = engine::World::Active()) world->log().Error("QJJsonPrefs: " + why + "; the store is unchanged");
}

}  // namespace

nlohmann::json& QJJsonPrefs::sJsonRoot() {
  if (engine::World* world = engine::World::Active()) return world->Get<JsonPrefsState>().root;
  // Calls made with no active world share this separate store; values set here are not visible
  // once a world is active.
  static JsonPrefsState outsideAnyWorld;
  return outsideAnyWorld.root;
}

int QJJsonPrefs::GetInt(std::string_view key, int defaultValue) {
  const nlohmann::json* value = Member(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // Parsed non-negative integers are held as unsigned, so they are compared as unsigned before
  // narrowing: 3000000000 is above the int maximum and gives the default, while -5 takes the
  // signed path below.
  if (value->is_number_unsigned()) {
    const auto n = value->get<std::uint64_t>();
    return n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(n) : defaultValue;
  }
  const auto n = value->get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n)
                                                                                       : defaultValue;
}

float QJJsonPrefs::GetFloat(std::string_view key, float defaultValue) {
  const nlohmann::json* value = Member(key);
  return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string QJJsonPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const nlohmann::json* value = Member(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void QJJsonPrefs::SetInt(std::string_view key, int value) { sJsonRoot()[std::string(key)] = value; }
void QJJsonPrefs::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity: dump writes them as null, and after a reload GetFloat gives its
  // default for them.
  sJsonRoot()[std::string(key)] = static_cast<double>(value);
}
void QJJsonPrefs::SetString(std::string_view key, std::string_view value) {
  sJsonRoot()[std::string(key)] = std::string(value);
}
bool QJJsonPrefs::HasKey(std::string_view key) { return Member(key) != nullptr; }
void QJJsonPrefs::Clear() { sJsonRoot() = nlohmann::json::object(); }

std::string QJJsonPrefs::ToJson() {
  // Invalid UTF-8 in a stored text is written replaced rather than failing the whole dump.
  return sJsonRoot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool QJJsonPrefs::Serialize(std::string_view json) {
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value to
  // test for.
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) {
    Refused("the text is not JSON");
    return false;
  }
  return SerializeValue(parsed);
}

bool QJJsonPrefs::SerializeValue(const nlohmann::json& value) {
  if (!value.is_object()) {
    Refused("the value is not a JSON object");
    return false;
  }
  sJsonRoot() = value;
  return true;
}
