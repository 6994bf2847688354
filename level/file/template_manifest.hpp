#pragma once
// The one list of map-object templates, shared by the level reader, the level tool and the
// content checks: for each template id, the map-object class its template carries (which
// decides the record tail), the footprint its id gives, and the named children and animator
// states the code expects of it.
//
// Source content/levels/manifest.json; at run time the resource "LevelData/manifest".
//   {"templates": {"1_1_Road": {"class": "Road", "children": ["ground", "checkPoint"],
//                               "animatorStates": []}, ...}}
// Ids are plain names (letters, digits, "_" and "-"), since they complete the resource path
// "Entities/Prefabs/MapObj/" + id. A malformed entry is left out with a message naming it; a
// malformed document gives an empty manifest, under which every level file is refused.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/file/map_object_class.hpp"
#include "level/footprint.hpp"

namespace engine {
class Log;
class Resources;
}  // namespace engine

struct MapTemplateInfo {
  std::string id;
  MapObjectClass objectClass = MapObjectClass::Plain;
  FootprintSize footprint;
  std::vector<std::string> children;
  std::vector<std::string> animatorStates;
};

class TemplateManifest {
 public:
  static constexpr const char* kResourcePath = "LevelData/manifest";

  TemplateManifest() = default;

  // Every problem found goes to `errors` (when given), one line each.
  static TemplateManifest Parse(const nlohmann::json& json, std::vector<std::string>* errors = nullptr);
  // The manifest resource; problems are logged as errors of the game's log.
  static TemplateManifest Load(engine::Resources& resources, engine::Log& log);

  const MapTemplateInfo* Find(std::string_view id) const;
  const std::map<std::string, MapTemplateInfo, std::less<>>& templates() const { return templates_; }
  bool empty() const { return templates_.empty(); }

  // Adds or replaces an entry (tests and tools build manifests in code).
  void Add(MapTemplateInfo info);

  static bool IsValidTemplateId(std::string_view id);

 private:
  std::map<std::string, MapTemplateInfo, std::less<>> templates_;
};
