/*
 * Turns the text of one JSON object into a flat map of names to value texts. A parser callback
 * watches the top-level names during parsing, and the result is refused as a whole if a name
 * repeats or the text is not an object.
 */
#include "framework/app/ad_config.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/app/analytics_parameters.hpp"

namespace {

using Json = nlohmann::ordered_json;

std::string ValueText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return AnalyticsValueText(value.get<bool>());
    case Json::value_t::number_integer: return AnalyticsValueText(value.get<std::int64_t>());
    // Unsigned numbers have their own case because AnalyticsValue holds no unsigned alternative.
    case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float: return AnalyticsValueText(value.get<double>());
    case Json::value_t::null: return {};
    // Nested values are dumped compactly, and invalid UTF-8 is replaced where the default handler
    // would throw.
    default: return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::map<std::string, std::string> ParseAdConfig(std::string_view text) {
  if (text.empty()) return {};
  // The parser keeps the last of two equal names; a repeated top-level name is refused here.
  std::set<std::string> names;
  bool repeated = false;
  const Json::parser_callback_t noteNames = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // Depth 1 is the outer object, so {"a": 1, "b": {"a": 2}} passes while {"a": 1, "a": 2} does
    // not.
    if (event == Json::parse_event_t::key && depth == 1 && !names.insert(parsed.get<std::string>()).second)
      repeated = true;
    return true;
  };
  const Json json = Json::parse(text, noteNames, /*allow_exceptions=*/false);
  if (repeated || json.is_discarded() || !json.is_object()) return {};
  std::map<std::string, std::string> config;
  for (const auto& [name, value] : json.items()) config.emplace(name, ValueText(value));
  return config;
}
