/*
 * Reads and writes the header at the front of a level file and carries it to and from the scene's
 * LevelOption. The fields are read in the order they are written, so deserialize and serialize
 * must change together. The mission list is a shared pointer, so after either transfer both sides
 * see the same vector.
 */
#include "level/file/zr_level_option_data_model.hpp"

#include <cmath>
#include <limits>

#include "engine/core/world.hpp"
#include "framework/io/data_stream.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/level_option.hpp"

bool ZRLevelOptionDataModel::deserialize(DataStream& reader, std::string* error) {
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // The file holds a scaled integer, so a stored 12345 becomes version 1.2345.
  version = static_cast<float>(reader.ReadSInt32()) / static_cast<float>(kVersionFactor);
  levelName = reader.ReadString16();
  mapWidth = reader.ReadSInt32();
  mapHeight = reader.ReadSInt32();
  const std::int32_t count = reader.ReadSInt32();
  if (!reader.ok()) return fail("the header is cut short");
  // This empties the vector in place, so a LevelOption that already shares it loses its missions
  // too.
  missionList->clear();
  if (count <= 0) return true;
  const std::int64_t left = reader.Length() - reader.Position();
  // Checked before reserve, so a false count cannot ask for a huge allocation. With 35 bytes left,
  // 35 / 10 gives 3, and a count of 4 is refused. Strings longer than empty can still run out,
  // which the check inside the loop catches.
  if (count > left / kMinMissionBytes)
    return fail("the header claims " + std::to_string(count) + " missions but only " + std::to_string(left) +
                " bytes follow");
  missionList->reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    missionList->push_back(LevelMessionData::deserialize(reader));
    if (!reader.ok()) return fail("mission " + std::to_string(i) + " is cut short");
  }
  return true;
}

void ZRLevelOptionDataModel::serialize(DataStream& writer) const {
  writer.WriteSInt32(VersionToFixed(version));
  writer.WriteString16(levelName);
  writer.WriteSInt32(mapWidth);
  writer.WriteSInt32(mapHeight);
  writer.WriteSInt32(static_cast<std::int32_t>(missionList->size()));
  for (const LevelMessionData& mission : *missionList) mission.serialize(writer);
  if (engine::World* world = engine::World::Active())
    world->log().Info("serialize : " + std::to_string(missionList->size()));
}

void ZRLevelOptionDataModel::SetLevelOption(LevelOption& lo) const {
  lo.version = version;
  lo.levelName = levelName;
  lo.mapWidth = mapWidth;
  lo.mapHeight = mapHeight;
  lo.missionList = missionList;
}

void ZRLevelOptionDataModel::SetValByLevelOption(const LevelOption& lo) {
  version = MapDataTools::GAME_DATA_VERSION();
  levelName = lo.levelName;
  mapWidth = lo.mapWidth;
  mapHeight = lo.mapHeight;
  missionList = lo.missionList;
}

std::int32_t ZRLevelOptionDataModel::VersionToFixed(float value) {
  const float scaled = std::nearbyint(value * static_cast<float>(kVersionFactor));
  // NaN and infinity have no integer form and are stored as 0.
  if (!std::isfinite(scaled)) return 0;
  // The bound is 2 to the power 31, which a float holds exactly, unlike the largest int32. Casting
  // a float outside the range would be undefined behaviour, so both ends are clamped first.
  if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (scaled < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(scaled);
}
