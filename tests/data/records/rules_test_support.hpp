#pragma once
// A records test world whose tables come from memory: each test fills `texts_` (table class
// -> rows in the runtime text form) before its first table lookup.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/record_util.hpp"
#include "tests/data/config/table_test_support.hpp"
#include "tests/data/records/records_test_support.hpp"

class RulesTest : public RecordsTest {
 protected:
  RulesTest() {
    UseTableTexts(texts_);
  }

  // A tuning record with one field changed, for the rules that read it.
  template <class Field>
  void Tune(Field GameSetting::*field, Field value) {
    GameSetting setting;
    setting.*field = value;
    GameSetting::SetInstance(setting);
  }

  std::map<std::string, std::string> texts_;
};

// A top bar that notes which of its counters were refreshed.
class RecordingTopBar : public engine::Component, public TopBarRefresh {
 public:
  void UpdateGold() override { calls.push_back("gold"); }
  void UpdateDiamond() override { calls.push_back("diamond"); }
  void UpdateEnergy() override { calls.push_back("energy"); }
  void UpdateExp() override { calls.push_back("exp"); }
  void UpdatePlayerLevel() override { calls.push_back("level"); }
  std::vector<std::string> calls;
};
