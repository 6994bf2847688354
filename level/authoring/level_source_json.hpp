#pragma once
// The JSON form of a level source (content/levels/level<id>.json):
//
// {
//   "version": 10000,                 header version times 10000 (default 10000, i.e. 1.0)
//   "levelName": "...", "mapWidth": 9, "mapHeight": 14,
//   "missions": [{"missionId": 1, "count": 3, "data": ""}],        optional
//   "objects": [                      in file order; parents must come first
//     {"id": 3,                       instance id, 1 or more, unique
//      "kind": "EnemySpawn",          a MapItemType name
//      "template": "1_1_Enemy",       a template of the manifest
//      "name": "enemy",               default: the template id
//      "objID": 3,                    default: the id
//      "cell": [4, 7],                grid cell (world x, world z); default [0, 0]
//      "heightMilli": 0,              world y times 1000; default 0
//      "yaw": 180,                    degrees, a multiple of 90; default 0
//      "scaleMilli": [1000, 1000, 1000],                             default
//      "parent": 2,                   instance id of an earlier object; default 0 (level root)
//      "tail": {"minLevel": 1, "maxLevel": 3}}                       the class's fields; others keep their initial values
//   ],
//   "grid": {                         optional ASCII rows of ground and road tiles
//     "origin": [0, 0],               cell of the first character of the last row
//     "parent": 1,                    instance id the tiles hang under (the ground layer)
//     "firstInstanceId": 100,         default: one above the largest id of "objects"
//     "legend": {"#": {"kind": "Road", "template": "1_1_Road"},
//                "S": {"kind": "Road", "template": "1_1_Road", "tail": {"triggerName": "checkPoint"}},
//                ".": {"kind": "Ground", "template": "1_1_Ground"}},     also "name", "yaw"
//     "rows": ["..#..", ".S#.."]      the first row is the top (largest y); a blank is no tile
//   }
// }
//
// Tiles follow the listed objects in the file, row by row from the top, left to right; each
// takes the next instance id, which is also its objID. The decompiler writes "positionMilli"
// and "rotationMilli" (each [x, y, z] times 1000) for a placement off the grid, which the
// compiler also reads; the validator then still asks for whole cells and quarter-turn yaws.
// Any field may sit beside a "comment".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/authoring/level_source.hpp"

class TemplateManifest;

struct SourceParse {
  LevelSource source;
  std::vector<std::string> errors;  // empty when the form was well made

  bool ok() const { return errors.empty(); }
};

// The structure only: fields of the right kinds and ranges, strings that fit their records.
// The manifest tells which tail each object carries; the level's rules are the validator's.
SourceParse ParseLevelSource(const nlohmann::json& json, const TemplateManifest& manifest);

nlohmann::json LevelSourceToJson(const LevelSource& source);
