/*
 * Reads fields from a JSON object with type and range checks, collecting readable errors instead
 * of throwing. Each read goes through At, which records the key as used, and Finish then reports
 * the keys nobody asked for, so it has to come after all the reads. An absent field is not an
 * error.
 */
#include "level/authoring/json_fields.hpp"

namespace {

bool ReadInteger(const nlohmann::json& value, std::int64_t& out) {
  // Unsigned is tested first because is_number_integer is true for it as well, and a value above
  // the int64 maximum would turn negative in the cast. A real such as 1.0 is refused.
  if (value.is_number_unsigned()) {
    const std::uint64_t u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    return true;
  }
  return false;
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string where, std::vector<std::string>& errors)
    : object_(object), where_(std::move(where)), errors_(errors) {
  if (!object_.is_object()) Error("is not an object");
}

// The key must exist, since at() throws otherwise; the readers check Has first. It is marked used
// before its value is checked, so a bad value is not reported again as an unknown field.
const nlohmann::json& JsonFields::At(const char* key) {
  used_.insert(key);
  return object_.at(key);
}

void JsonFields::Error(const std::string& message) {
  ok_ = false;
  errors_.push_back(where_ + ": " + message);
}

// True with out untouched when the field is absent, so the caller's preset value acts as the
// default. Both bounds are allowed: with 0 to 10, 10 passes and 12 is an error that also leaves
// out as it was.
bool JsonFields::Int(const char* key, std::int64_t& out, std::int64_t min, std::int64_t max) {
  if (!Has(key)) return true;
  std::int64_t value = 0;
  if (!ReadInteger(At(key), value)) {
    Error(std::string("\"") + key + "\" is not an integer");
    return false;
  }
  if (value < min || value > max) {
    Error(std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " + std::to_string(min) + " to " +
          std::to_string(max));
    return false;
  }
  out = value;
  return true;
}

bool JsonFields::String(const char* key, std::string& out) {
  if (!Has(key)) return true;
  const nlohmann::json& value = At(key);
  if (!value.is_string()) {
    Error(std::string("\"") + key + "\" is not a string");
    return false;
  }
  const std::string& text = value.get_ref<const std::string&>();
  // The limit counts bytes, not characters, so non-ASCII text reaches it sooner; exactly
  // kMaxStringBytes still passes.
  if (text.size() > kMaxStringBytes) {
    Error(std::string("\"") + key + "\" is " + std::to_string(text.size()) + " bytes long; a record holds at most " +
          std::to_string(kMaxStringBytes));
    return false;
  }
  out = text;
  return true;
}

bool JsonFields::IntList(const char* key, std::size_t count, std::int64_t min, std::int64_t max,
                         std::vector<std::int64_t>& out) {
  if (!Has(key)) return true;
  const nlohmann::json& list = At(key);
  const std::string name = std::string("\"") + key + "\"";
  if (!list.is_array() || list.size() != count) {
    Error(name + " is not a list of " + std::to_string(count) + " integers");
    return false;
  }
  for (const nlohmann::json& item : list) {
    std::int64_t value = 0;
    if (!ReadInteger(item, value)) {
      Error(name + " holds a value that is not an integer");
      return false;
    }
    if (value < min || value > max) {
      Error(name + " holds " + std::to_string(value) + ", outside " + std::to_string(min) + " to " + std::to_string(max));
      return false;
    }
    // Values are appended as they are checked and out is not cleared first. With a maximum of 10,
    // the list [1, 2, 99] fails after adding 1 and 2, so pass an empty vector and ignore its
    // contents on false.
    out.push_back(value);
  }
  return true;
}

void JsonFields::Finish() {
  // The constructor has already reported a value that is not an object.
  if (!object_.is_object()) return;
  // Catches misspelt keys, which would otherwise pass as absent fields; "comment" is always
  // allowed.
  for (const auto& [key, value] : object_.items())
    if (key != "comment" && !used_.count(key)) Error("unknown field \"" + key + "\"");
}
