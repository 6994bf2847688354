#pragma once
// The kind of a placed object, stored in the level file as an integer code.
#include <optional>
#include <string_view>

enum class MapItemType {
  Ground = 0,
  Road = 1,
  Player = 2,
  EnemySpawn = 3,
  Treasure = 4,
  Door = 5,
  Random = 6,
  Story = 7,
  GroundLayer = 1000,
  GameLayer = 1001,
  DoorLayer = 1002,
};

// The kind of a code read from a file; empty for a code that names no kind.
std::optional<MapItemType> MapItemTypeFromCode(int code);
// "Ground", "Road", ... as the level sources spell the kinds.
std::string_view MapItemTypeName(MapItemType type);
std::optional<MapItemType> MapItemTypeFromName(std::string_view name);
