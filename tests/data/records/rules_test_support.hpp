#pragma once
// A records test world whose tables come from memory: each test fills `texts_` (table class
// -> rows in the runtime text form) before its first table lookup.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/table_test_support.hpp"
#include "records_test_support.hpp"

class RulesTest : public RecordsTest {
 protected:
  RulesTest() {
    ConfigManager::SetTextSource([this](std::string_view name) -> std::optional<std::string> {
      auto it = texts_.find(std::string(name));
      return it == texts_.end() ? std::string() : it->second;
    });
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
