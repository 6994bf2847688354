/*
 * Turns JSON into compact text and text back into a JSON object; a text that does not parse, an
 * empty one included, gives a reason in `error`, not an exception.
 */
#include "data/records/serialization.hpp"

namespace record_json {

std::string Dump(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error) {
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace record_json
