/*
 * Hands out the player record, or logs which operation came before the first load and returns
 * null; with no active world the log line is dropped.
 */
#include "data/records/loaded_records.hpp"

#include <string>

#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"

PlayerData* LoadedPlayerData(std::string_view operation) {
  if (PlayerData* player = RecordUtil::playerData()) return player;
  ReportRecordError("RecordUtil: " + std::string(operation) + " before the records were loaded; nothing done");
  return nullptr;
}

void ReportRecordError(std::string_view text) {
  if (engine::World* world = engine::World::Active()) world->log().Error(text);
}
