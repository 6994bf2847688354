#pragma once
// The rules a level must keep to be built and played, checked before it is compiled:
//  - every template is in the manifest and its class fits the object's kind; one hero, one
//    ground layer and one game layer container;
//  - whole cells and yaws in quarter turns (footprints laid out from them), footprints of 1 to
//    16 cells a side, and no two objects in one cell of a layer, footprints counted (the hero
//    counts in the game layer, where it is filed when placed);
//  - instance ids of 1 or more, unique, and parents that are earlier objects (0: the level root);
//  - road triggers: a known name; "transport" with no parameter or "chance_level"; "passLevel"
//    to a level with a table row; "changeBg" as "a_b"; no save or transport point on cell
//    (0, 0), which the saved records use for "none"; no parameter without a trigger;
//  - placeholders: equal, non-empty chest and drop lists of Treasure templates, an Enemy
//    template; chests with a drop id; story points with a story id; drop and story ids in
//    their tables;
//  - enemy level ranges min <= max, each level covered by an enemy row; keys 0 or 2 to 5;
//  - every door key obtainable in the level: carried by one of its enemies (a placeholder
//    becomes an enemy only sometimes, so its key does not count).
#include <string>
#include <vector>

#include "level/authoring/level_source.hpp"

class LevelTables;
class TemplateManifest;

struct LevelCheck {
  std::vector<std::string> errors;
  std::vector<std::string> notes;  // such as the table checks being skipped

  bool ok() const { return errors.empty(); }
};

LevelCheck ValidateLevelSource(const LevelSource& source, const TemplateManifest& manifest, const LevelTables& tables);
