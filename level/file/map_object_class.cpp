/*
 * Ties each map-object class to its manifest name, the object kinds it may be placed as, the
 * component that holds its record and the extra record fields it has. Name lookup in both
 * directions and the kept samples run off one table, while placement, creation and tail layouts
 * are separate switches, so a new class has to be added to the table and to each switch that
 * concerns it. The samples are built through the same factory that makes fresh components.
 */
#include "level/file/map_object_class.hpp"

#include <array>
#include <utility>

#include "combat/enemy.hpp"
#include "level/objects/door.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"

namespace {

// Plain has to stay first, because RecordClassSample falls back to index 0. The size is written
// out, so it must grow with the list: a count larger than the entries given would leave a zeroed
// pair, which is Plain under an empty name, and an empty name would then be found.
constexpr std::array<std::pair<MapObjectClass, std::string_view>, 12> kNames{{
    {MapObjectClass::Plain, "ZRBaseObject"},
    {MapObjectClass::Ground, "Ground"},
    {MapObjectClass::Water, "Water"},
    {MapObjectClass::GroundLayer, "GroundLayer"},
    {MapObjectClass::GameLayer, "GameLayer"},
    {MapObjectClass::Player, "Player"},
    {MapObjectClass::Road, "Road"},
    {MapObjectClass::Door, "Door"},
    {MapObjectClass::Treasure, "Treasure"},
    {MapObjectClass::StoryPoint, "StoryPoint"},
    {MapObjectClass::RandomObj, "RandomObj"},
    {MapObjectClass::Enemy, "Enemy"},
}};

}  // namespace

// The view points at a string literal, so it may be kept for as long as the caller likes. The "?"
// for a value outside the table is not a name that MapObjectClassFromName accepts back.
std::string_view MapObjectClassName(MapObjectClass objectClass) {
  for (const auto& [known, name] : kNames)
    if (known == objectClass) return name;
  return "?";
}

// The match is exact and case-sensitive, so "road" finds nothing. TemplateManifest::Parse leaves
// out a template whose class name is not found here.
std::optional<MapObjectClass> MapObjectClassFromName(std::string_view name) {
  for (const auto& [objectClass, known] : kNames)
    if (known == name) return objectClass;
  return std::nullopt;
}

bool ClassFitsKind(MapObjectClass objectClass, MapItemType kind) {
  using C = MapObjectClass;
  switch (kind) {
    case MapItemType::Ground:
      return objectClass == C::Ground || objectClass == C::Water || objectClass == C::Road || objectClass == C::Plain;
    case MapItemType::Road: return objectClass == C::Road;
    case MapItemType::Player: return objectClass == C::Player;
    case MapItemType::EnemySpawn: return objectClass == C::Enemy;
    case MapItemType::Treasure: return objectClass == C::Treasure;
    case MapItemType::Door: return objectClass == C::Door;
    case MapItemType::Random: return objectClass == C::RandomObj;
    case MapItemType::Story: return objectClass == C::StoryPoint;
    case MapItemType::GroundLayer: return objectClass == C::GroundLayer;
    case MapItemType::GameLayer: return objectClass == C::GameLayer;
    case MapItemType::DoorLayer: return false;
  }
  // Reached for a number that matches no enumerator, for instance one cast from file data; it fits
  // no class.
  return false;
}

std::unique_ptr<ZRBaseObject> CreateRecordObject(MapObjectClass objectClass) {
  switch (objectClass) {
    case MapObjectClass::Plain:
    case MapObjectClass::Player: return std::make_unique<ZRBaseObject>();
    case MapObjectClass::Ground: return std::make_unique<Ground>();
    case MapObjectClass::Water: return std::make_unique<Water>();
    case MapObjectClass::GroundLayer: return std::make_unique<GroundLayer>();
    case MapObjectClass::GameLayer: return std::make_unique<GameLayer>();
    case MapObjectClass::Road: return std::make_unique<Road>();
    case MapObjectClass::Door: return std::make_unique<Door>();
    case MapObjectClass::Treasure: return std::make_unique<Treasure>();
    case MapObjectClass::StoryPoint: return std::make_unique<StoryPoint>();
    case MapObjectClass::RandomObj: return std::make_unique<RandomObj>();
    case MapObjectClass::Enemy: return std::make_unique<Enemy>();
  }
  // A value outside the enum still gets a component, so the result is not null for any input.
  return std::make_unique<ZRBaseObject>();
}

const ZRBaseObject& RecordClassSample(MapObjectClass objectClass) {
  // Never freed: they are asked for to the end of the process.
  static const auto* samples = [] {
    // The slot of a sample equals the index of its class in kNames, and the lookup below relies on
    // that. The function-local static runs this once, on the first call; later calls return
    // references to the same objects.
    auto* made = new std::array<std::unique_ptr<ZRBaseObject>, kNames.size()>();
    for (std::size_t i = 0; i < kNames.size(); ++i) (*made)[i] = CreateRecordObject(kNames[i].first);
    return made;
  }();
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i].first == objectClass) return *(*samples)[i];
  return *(*samples)[0];
}

std::span<const TailField> TailLayoutOf(MapObjectClass objectClass) {
  // The layouts are static because the function returns a span, which does not own its elements; a
  // local array would be gone once the call returned.
  static constexpr auto kRoad = RoadTail::Layout();
  static constexpr auto kDoor = DoorTail::Layout();
  static constexpr auto kTreasure = TreasureTail::Layout();
  static constexpr auto kStoryPoint = StoryPointTail::Layout();
  static constexpr auto kRandomObj = RandomObjTail::Layout();
  static constexpr auto kEnemy = EnemyTail::Layout();
  switch (objectClass) {
    case MapObjectClass::Road: return kRoad;
    case MapObjectClass::Door: return kDoor;
    case MapObjectClass::Treasure: return kTreasure;
    case MapObjectClass::StoryPoint: return kStoryPoint;
    case MapObjectClass::RandomObj: return kRandomObj;
    case MapObjectClass::Enemy: return kEnemy;
    default: return {};
  }
}
