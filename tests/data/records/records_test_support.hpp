#pragma once
// A test world for the saved records: the default tuning record, the fixed wall clock of the
// test services (2024-06-01 12:00 local) and helpers to look at what reached the store.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/game_setting.hpp"
#include "data/records/ordered_dict.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/wall_clock.hpp"

// The test clock's moment as saved ticks.
inline constexpr std::string_view kTestNowTicks = "638528400000000000";

class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() { GameSetting::SetInstance(GameSetting{}); }

  engine::PrefStore& prefs() { return world_.prefs(); }
  engine::FixedWallClock& clock() { return *world_.services().fixedWallClock(); }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log_.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  PlayerData& player() { return *RecordUtil::playerData(); }
  LevelData& levelData() { return *RecordUtil::levelData(); }

  engine::World world_;
  engine::LogCapture log_{world_.log()};
};

using StringList = std::vector<std::string>;
using LevelDict = OrderedDict<std::string, int>;
using SlotDict = OrderedDict<int, std::string>;
using ResultDict = OrderedDict<int, int>;

template <class Dictionary>
Dictionary MakeDict(std::initializer_list<typename Dictionary::Entry> entries) {
  Dictionary dictionary;
  for (const auto& [key, value] : entries) dictionary.Add(key, value);
  return dictionary;
}
