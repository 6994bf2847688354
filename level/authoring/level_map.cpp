/*
 * Walks the level once to the end and writes an error line for each door whose needKeyId is
 * missing from the keys that walk collected.
 */
#include "level/authoring/level_map.hpp"

std::vector<std::string> FindUnreachableDoorKeys(const LevelFile& level) {
  const level_walk::LevelMap map(level);
  const level_walk::Reach reach = map.Walk();
  std::vector<std::string> errors;
  for (const LevelObjectRecord& record : level.objects) {
    // Kind and class must both say Door, the same test the walk uses before it lets a door open.
    const Door* door = level_walk::KindOf(record) == MapItemType::Door ? record.As<Door>() : nullptr;
    if (!door || reach.keys.count(door->needKeyId)) continue;
    const GridPos cell = KeyCellOf(record.object->myData->Position());
    errors.push_back("door \"" + record.object->myData->Name() + "\" at (" + std::to_string(cell.x) + ", " +
                     std::to_string(cell.y) + "): its key \"" + door->needKeyId +
                     "\" cannot be got before the door (no enemy the hero can reach first carries it)");
  }
  return errors;
}
