/*
 * Checks a parsed level for road triggers and random placeholders whose text parameters could not
 * be used, and describes the first fault in file order. Each checker returns the reason alone, and
 * the caller puts the object's name and instance id in front.
 */
#include "level/manager/level_load_check.hpp"

#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/split_list.hpp"
#include "level/trigger_param.hpp"

namespace {

std::string Where(const LevelObjectRecord& record) {
  return "object \"" + record.object->myData->Name() + "\" (instanceID " +
         std::to_string(record.object->myData->instanceID) + ")";
}

std::optional<std::string> RoadFault(const Road& road) {
  const std::string& name = road.triggerName;
  const std::string& param = road.triggerParam;
  // A transport road may leave its parameter empty, but changeBg may not: an empty one goes to the
  // pair check like any other text.
  const bool pairNeeded = name == "changeBg" || (name == "transport" && !param.empty());
  if (pairNeeded && !ParseTriggerPair(param)) return "its " + name + " parameter \"" + param + "\" is not two numbers joined by \"_\"";
  if (name == "passLevel" && !ParseTriggerInt(param)) return "its passLevel parameter \"" + param + "\" is not a level id";
  return std::nullopt;
}

std::optional<std::string> PlaceholderFault(const RandomObj& placeholder) {
  const std::size_t chests = SplitList(placeholder.treasureItemId).size();
  const std::size_t drops = SplitList(placeholder.dropId).size();
  // Each chest needs a drop, so 3 chests with 2 drops is a fault while 2 chests with 3 drops
  // passes. An empty chest list is a fault whatever the counts say.
  if (placeholder.treasureItemId.empty() || drops < chests)
    return "it lists " + std::to_string(chests) + " chests but " + std::to_string(drops) + " drops";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindLevelLoadFault(const LevelFile& level) {
  for (const LevelObjectRecord& record : level.objects) {
    std::optional<std::string> fault;
    // As gives null when the record holds another type, so objects of other classes pass through
    // unchecked.
    if (const Road* road = record.As<Road>()) fault = RoadFault(*road);
    if (const RandomObj* placeholder = record.As<RandomObj>()) fault = PlaceholderFault(*placeholder);
    if (fault) return Where(record) + ": " + *fault;
  }
  return std::nullopt;
}
