/*
 * Translates object kinds between enum value, integer code and spelling by scanning one shared
 * table, so the lookups cannot disagree.
 */
#include "level/map_item_type.hpp"

#include <array>
#include <utility>

namespace {

// The size is written out: a new kind needs a row here and a larger count, and a kind without a
// row is unknown to the lookups below.
constexpr std::array<std::pair<MapItemType, std::string_view>, 11> kNames{{
    {MapItemType::Ground, "Ground"},
    {MapItemType::Road, "Road"},
    {MapItemType::Player, "Player"},
    {MapItemType::EnemySpawn, "EnemySpawn"},
    {MapItemType::Treasure, "Treasure"},
    {MapItemType::Door, "Door"},
    {MapItemType::Random, "Random"},
    {MapItemType::Story, "Story"},
    {MapItemType::GroundLayer, "GroundLayer"},
    {MapItemType::GameLayer, "GameLayer"},
    {MapItemType::DoorLayer, "DoorLayer"},
}};

}  // namespace

// The codes have gaps: 7 gives Story, 8 gives empty, 1000 gives GroundLayer.
std::optional<MapItemType> MapItemTypeFromCode(int code) {
  for (const auto& [type, name] : kNames)
    if (static_cast<int>(type) == code) return type;
  return std::nullopt;
}

std::string_view MapItemTypeName(MapItemType type) {
  for (const auto& [known, name] : kNames)
    if (known == type) return name;
  return "?";
}

std::optional<MapItemType> MapItemTypeFromName(std::string_view name) {
  for (const auto& [type, known] : kNames)
    if (known == name) return type;
  return std::nullopt;
}
