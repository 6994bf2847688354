#pragma once
// A level-screen world: the game's own templates on a phone-sized driver, tables from memory
// (each test fills `texts_` before its first lookup), the default tuning record and the
// records loaded as for a new player.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/boot/register_game_components.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/game_setting.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/resources.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/data/config/table_test_support.hpp"

class LevelScreenTest : public ::testing::Test {
 protected:
  LevelScreenTest() {
    GameSetting::SetInstance(GameSetting{});
    UseTableTexts(texts_);
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    canvas_ = world().CreateGameObject<engine::RectTransform>("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }

  engine::World& world() { return d_.world(); }
  engine::Transform* canvas() { return canvas_->transform(); }
  engine::PrefStore& prefs() { return world().prefs(); }
  PlayerData& player() { return *RecordUtil::playerData(); }

  // Loads the records once the tables a test needs are in `texts_`.
  void LoadRecords() { RecordUtil::LoadData(); }

  // Serves `json` as the template at `path`, the game's own templates otherwise: for the
  // screens that other parts of the game build.
  void AddTemplate(const std::string& path, nlohmann::json json) {
    extraTemplates_[path] = std::move(json);
    engine::World& w = world();
    w.Get<engine::TemplateLibrary>().SetLoader([this, &w](std::string_view asked) -> std::optional<nlohmann::json> {
      if (auto it = extraTemplates_.find(std::string(asked)); it != extraTemplates_.end()) return it->second;
      return w.resources().LoadJson(asked);
    });
  }

  engine::testing::Driver d_;
  engine::LogCapture log_{world().log()};
  std::map<std::string, std::string> texts_;
  std::map<std::string, nlohmann::json> extraTemplates_;
  engine::GameObject* canvas_ = nullptr;
};
