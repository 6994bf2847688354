/*
 * Turns the manifest JSON into a map from template id to class, footprint and name lists. Load
 * fetches the resource and hands it to Parse, which checks entries one by one and passes the good
 * ones to Add; Load then logs what Parse collected. A bad entry costs that entry alone, and an
 * unknown field is reported without dropping anything.
 */
#include "level/file/template_manifest.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/resources.hpp"

namespace {

// A list of names, or empty with a message when the field is there but not such a list.
std::optional<std::vector<std::string>> NameList(const nlohmann::json& entry, const char* field,
                                                 std::string& problem) {
  std::vector<std::string> names;
  // A missing field counts as an empty list, so an entry may omit "children" or "animatorStates";
  // a field that is present but malformed fails the entry.
  if (!entry.contains(field)) return names;
  const nlohmann::json& list = entry.at(field);
  if (!list.is_array()) {
    problem = std::string("\"") + field + "\" is not a list";
    return std::nullopt;
  }
  for (const nlohmann::json& name : list) {
    // The type test has to come first, since get_ref throws on a value that is not a string.
    if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
      problem = std::string("\"") + field + "\" holds something other than a name";
      return std::nullopt;
    }
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace

bool TemplateManifest::IsValidTemplateId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // Explicit ASCII ranges keep the answer independent of the locale. A slash or a dot fails the
    // test, so an id stays a single name inside the resource path it completes.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

TemplateManifest TemplateManifest::Parse(const nlohmann::json& json, std::vector<std::string>* errors) {
  const auto report = [&](std::string line) {
    if (errors) errors->push_back("manifest: " + std::move(line));
  };
  TemplateManifest manifest;
  // Each test guards the next: at() throws on a missing key, so contains is asked before it.
  if (!json.is_object() || !json.contains("templates") || !json.at("templates").is_object()) {
    report("not an object with a \"templates\" object");
    return manifest;
  }
  for (const auto& [key, field] : json.items())
    if (key != "templates" && key != "comment") report("unknown field \"" + key + "\" ignored");

  for (const auto& [id, entry] : json.at("templates").items()) {
    const std::string where = "template '" + id + "'";
    if (!IsValidTemplateId(id)) {
      report(where + " left out: an id is made of letters, digits, '_' and '-'");
      continue;
    }
    if (!entry.is_object()) {
      report(where + " left out: not an object");
      continue;
    }
    MapTemplateInfo info;
    info.id = id;
    if (!entry.contains("class") || !entry.at("class").is_string()) {
      report(where + " left out: no \"class\"");
      continue;
    }
    const std::string& className = entry.at("class").get_ref<const std::string&>();
    const std::optional<MapObjectClass> objectClass = MapObjectClassFromName(className);
    if (!objectClass) {
      report(where + " left out: unknown class '" + className + "'");
      continue;
    }
    info.objectClass = *objectClass;
    // The id alone decides the size: "1_1_Road" gives 1 by 1, while "20_1_Road" fails because 20
    // is above the largest side of 16, and the template is left out.
    const engine::Result<FootprintSize> footprint = FootprintOf(id);
    if (!footprint) {
      report(where + " left out: " + footprint.error());
      continue;
    }
    info.footprint = *footprint;
    std::string problem;
    std::optional<std::vector<std::string>> children = NameList(entry, "children", problem);
    // The states are read only when the children were fine, so the message already in `problem` is
    // still the one reported.
    std::optional<std::vector<std::string>> states = children ? NameList(entry, "animatorStates", problem) : std::nullopt;
    if (!children || !states) {
      report(where + " left out: " + problem);
      continue;
    }
    info.children = std::move(*children);
    info.animatorStates = std::move(*states);
    for (const auto& [key, value] : entry.items())
      if (key != "class" && key != "children" && key != "animatorStates" && key != "comment")
        report(where + ": unknown field \"" + key + "\" ignored");
    manifest.Add(std::move(info));
  }
  return manifest;
}

TemplateManifest TemplateManifest::Load(engine::Resources& resources, engine::Log& log) {
  const std::optional<nlohmann::json> json = resources.LoadJson(kResourcePath);
  if (!json) {
    log.Error(std::string("the map-object manifest '") + kResourcePath + "' is missing or not JSON: no level can be read");
    return TemplateManifest();
  }
  std::vector<std::string> errors;
  TemplateManifest manifest = Parse(*json, &errors);
  for (const std::string& line : errors) log.Error(line);
  return manifest;
}

// The transparent comparator lets a string_view be looked up without building a string. Adding
// other ids does not move the entry a returned pointer refers to, but adding the same id again
// overwrites its contents.
const MapTemplateInfo* TemplateManifest::Find(std::string_view id) const {
  const auto found = templates_.find(id);
  return found == templates_.end() ? nullptr : &found->second;
}

void TemplateManifest::Add(MapTemplateInfo info) {
  // The key is copied out first, because the next call moves `info`, its id included, into the
  // map.
  std::string id = info.id;
  templates_.insert_or_assign(std::move(id), std::move(info));
}
