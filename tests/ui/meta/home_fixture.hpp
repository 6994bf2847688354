#pragma once
// The home scene played headless as the game plays it: the game's components and content,
// the application object (sound keys, analytics, store), a player past the tutorial, and the
// scene "HomeScene" loaded with its controller, panel and hero model. 20 ms frames.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "combat/player.hpp"
#include "data/config/config_manager.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/resources.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "ui/level/tips_panel.hpp"
#include "ui/meta/home_scene.hpp"

namespace home_test {

class HomeTest : public ::testing::Test {
 protected:
  HomeTest() : d_(engine::testing::DriverOptions{.step = 0.02}), log_(d_.world().log()) {
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    world().Get<AppEnvironment>().switchGameLogOff = false;  // the tests read the game's lines
    prefs().SetInt("curGuideState", 12);
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    TipsPanel::UseForTips();
    // The gacha and the shop are screens of their own; a plain panel stands in for a template
    // the content does not have yet.
    engine::World& w = world();
    w.Get<engine::TemplateLibrary>().SetLoader([&w](std::string_view asked) -> std::optional<nlohmann::json> {
      std::optional<nlohmann::json> found = w.resources().LoadJson(asked);
      if (!found && (asked == "UI/Prefabs/ShopPanel" || asked == "UI/Prefabs/DrawPanel"))
        return nlohmann::json{{"name", std::string(asked.substr(asked.rfind('/') + 1))}, {"rect", nlohmann::json::object()}};
      return found;
    });
  }

  engine::World& world() { return d_.world(); }

  // The named tables read from `texts` (filled before), the others from the game's content;
  // before GoHome, which builds the pools from them.
  void OverrideTables() {
    engine::World& w = world();
    ConfigManager::SetTextSource([this, &w](std::string_view name) -> std::optional<std::string> {
      if (auto it = texts_.find(std::string(name)); it != texts_.end()) return it->second;
      return w.resources().LoadText(name);
    });
    ConfigManager::Reset();
  }
  engine::PrefStore& prefs() { return world().prefs(); }

  // The saved values are read by the home scene as it comes in.
  void GoHome() {
    ASSERT_TRUE(world().Get<engine::SceneManager>().LoadScene("HomeScene"));
    d_.Frames(3);
    ASSERT_NE(home(), nullptr);
  }

  HomeScene* home() { return world().FindObjectOfType<HomeScene>(); }
  Player* model() { return home() ? home()->_homePlayer.get() : nullptr; }
  PlayerData& player() { return *RecordUtil::playerData(); }

  // The stand ("HomeStand" or "SkillStand") the model stands on, "" when on neither.
  std::string ModelStand() {
    engine::Transform* pos = model() ? model()->transform()->parent() : nullptr;
    engine::Transform* stand = pos ? pos->parent() : nullptr;
    return stand && pos->gameObject()->name() == "PlayerPos" ? stand->gameObject()->name() : "";
  }

  // Where the widget's centre is on the screen: for cells that share a name.
  engine::Vec2 CenterOf(engine::GameObject* widget) {
    auto* rect = widget->GetComponent<engine::RectTransform>();
    return engine::RectTransformUtility::LocalPointToScreenPoint(*rect, rect->rect().center());
  }
  void TapOn(engine::GameObject* widget) { d_.Tap(CenterOf(widget)); }

  // How often the analytics event was sent.
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& call : d_.platform().calls())
      if (call.name == "AnalyticsCustom" && !call.args.empty() && call.args[0] == name) ++n;
    return n;
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log_.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  engine::testing::Driver d_;
  engine::LogCapture log_;
  std::map<std::string, std::string> texts_;
};

}  // namespace home_test
