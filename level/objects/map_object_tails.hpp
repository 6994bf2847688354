#pragma once
// The record tails of the map-object classes: the fields each class adds to the object
// record, in file order, with their initial values. The classes inherit their tail, so
// `road->triggerName` reads as a field of the road; the level tool writes the same tails.
//
// Each tail lists its fields once (Fields()); reading, writing and the field layout the level
// reader checks a record against all follow from that list. A field's type gives its form in
// the file: std::string a String16, std::uint16_t a UInt16, std::int16_t an SInt16, int an
// SInt32.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

class DataStream;

enum class TailField : std::uint8_t { String16, UInt16, SInt16, SInt32 };

namespace tail_fields {

template <class T>
constexpr TailField FieldOf() {
  if constexpr (std::is_same_v<T, std::string>) return TailField::String16;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return TailField::UInt16;
  else if constexpr (std::is_same_v<T, std::int16_t>) return TailField::SInt16;
  else {
    static_assert(std::is_same_v<T, int>, "a tail field is a string, a 16-bit or a 32-bit integer");
    return TailField::SInt32;
  }
}

void Write(DataStream& writer, const std::string& value);
void Write(DataStream& writer, std::uint16_t value);
void Write(DataStream& writer, std::int16_t value);
void Write(DataStream& writer, int value);
void Read(DataStream& reader, std::string& value);
void Read(DataStream& reader, std::uint16_t& value);
void Read(DataStream& reader, std::int16_t& value);
void Read(DataStream& reader, int& value);

}  // namespace tail_fields

// Gives a tail its ReadTail, WriteTail and Layout from its Fields().
template <class Tail>
struct TailFields {
  void WriteTail(DataStream& writer) const {
    const Tail& self = static_cast<const Tail&>(*this);
    std::apply([&](auto... field) { (tail_fields::Write(writer, self.*field), ...); }, Tail::Fields());
  }
  void ReadTail(DataStream& reader) {
    Tail& self = static_cast<Tail&>(*this);
    std::apply([&](auto... field) { (tail_fields::Read(reader, self.*field), ...); }, Tail::Fields());
  }
  // The file form of each field, in order.
  static constexpr auto Layout() {
    return std::apply(
        [](auto... field) {
          return std::array<TailField, sizeof...(field)>{
              tail_fields::FieldOf<std::remove_cvref_t<decltype(std::declval<Tail&>().*field)>>()...};
        },
        Tail::Fields());
  }
};

struct RoadTail : TailFields<RoadTail> {
  // "checkPoint", "transport", "passLevel", "changeBg", "checkGuide" or empty
  std::string triggerName;
  std::string triggerParam;

  static constexpr auto Fields() { return std::tuple{&RoadTail::triggerName, &RoadTail::triggerParam}; }
};

struct DoorTail : TailFields<DoorTail> {
  std::string needKeyId;  // the door key that opens it, "02" to "05"

  static constexpr auto Fields() { return std::tuple{&DoorTail::needKeyId}; }
};

struct TreasureTail : TailFields<TreasureTail> {
  std::string dropId;           // key of the chest's drop row
  std::uint16_t isNeedKey = 1;  // non-zero: opening takes a treasure key

  static constexpr auto Fields() { return std::tuple{&TreasureTail::dropId, &TreasureTail::isNeedKey}; }
};

struct StoryPointTail : TailFields<StoryPointTail> {
  std::string storyId;  // key of the story text

  static constexpr auto Fields() { return std::tuple{&StoryPointTail::storyId}; }
};

// A placeholder becomes an enemy or one of its chests when the level is built.
struct RandomObjTail : TailFields<RandomObjTail> {
  std::string treasureItemId;  // comma-separated chest template ids
  std::string dropId;          // comma-separated drop ids, one per chest
  std::uint16_t isNeedKey = 1;
  std::string enemyItemId;  // the enemy template id
  int minLevel = 1;
  int maxLevel = 1;
  int fixLevel = 0;
  std::int16_t dropDoorKeyId = 0;

  static constexpr auto Fields() {
    return std::tuple{&RandomObjTail::treasureItemId, &RandomObjTail::dropId,   &RandomObjTail::isNeedKey,
                      &RandomObjTail::enemyItemId,    &RandomObjTail::minLevel, &RandomObjTail::maxLevel,
                      &RandomObjTail::fixLevel,       &RandomObjTail::dropDoorKeyId};
  }
};

struct EnemyTail : TailFields<EnemyTail> {
  int minLevel = 1;  // the level is rolled in minLevel..maxLevel
  int maxLevel = 1;
  int fixLevel = 0;                // above 0: the level of the enemy's stats
  std::int16_t dropDoorKeyId = 0;  // 2 to 5: carries door key "02" to "05"
  int rebornTime = 0;              // seconds from death to respawn, 0 for never

  static constexpr auto Fields() {
    return std::tuple{&EnemyTail::minLevel, &EnemyTail::maxLevel, &EnemyTail::fixLevel, &EnemyTail::dropDoorKeyId,
                      &EnemyTail::rebornTime};
  }
};
