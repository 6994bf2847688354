#pragma once
// A meta-screen world over the level-screen one: the application object up on the desktop
// bridge (scriptable through StandaloneScript) with the game's log kept on, the records
// loaded with gold and diamonds to spend, the top bar, and the tips caught as they open.
#include <string>
#include <vector>

#include "engine/platform/platform_recorder.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"

class MetaScreenTest : public LevelScreenTest {
 protected:
  static constexpr int kStartGold = 500;
  static constexpr int kStartDiamonds = 200;

  // Brings the game up once the tables are in `texts_`.
  void Start(AppPlatform platform = AppPlatform::Desktop) {
    world().Get<AppEnvironment>().platform = platform;
    world().Get<AppEnvironment>().switchGameLogOff = false;
    prefs().SetInt("curGuideState", 12);
    GameApplication::StartupScene() = "";
    ASSERT_NE(GameApplication::Instance(), nullptr);
    LoadRecords();
    RecordUtil::coin() = kStartGold;
    RecordUtil::diamond() = kStartDiamonds;
    engine::Instantiate(world(), "UI/Prefabs/TopPanel", canvas(), false);
    GameHelperLinks::SetTipsOpener([this](const std::string& text, ED_Void onClosed) -> engine::GameObject* {
      tips_.push_back(text);
      onClosed();
      return world().CreateGameObject("Tips");
    });
    d_.Frames(1);
  }

  StandaloneScript& script() { return world().Get<StandaloneScript>(); }
  // Game time now, and frames until `seconds` have passed since `from`.
  float Now() { return world().time().time; }
  void RunTo(float from, float seconds) {
    while (Now() - from < seconds) d_.Frames(1);
  }
  // How many analytics events of the name with exactly that parameter text were sent.
  int Events(const std::string& name, const std::string& params = "") {
    int n = 0;
    for (const engine::PlatformCall& call : d_.platform().calls())
      if (call.name == "AnalyticsCustom" && !call.args.empty() && call.args[0] == name &&
          (call.args.size() > 1 ? call.args[1] : "") == params)
        ++n;
    return n;
  }
  int Calls(const std::string& name) { return d_.platform().Count(name); }
  std::string TopText(const std::string& child) { return d_.Text("Canvas/TopPanel/" + child + "/number").value_or("?"); }

  std::vector<std::string> tips_;
};
