#pragma once
// The shipped levels as their tests walk them: the level tool's own walk of a compiled level.
#include "level/authoring/level_map.hpp"

namespace level_test {

using level_walk::Beside;
using level_walk::CarriedKey;
using level_walk::CellsOf;
using level_walk::KindOf;
using level_walk::kSteps;
using level_walk::LevelMap;
using level_walk::Reach;
using level_walk::Step;

}  // namespace level_test
