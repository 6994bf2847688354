#pragma once
// The level's leaving screens on a phone-sized driver: the level-screen world with the
// application object brought up (rewarded videos and analytics through the recording bridge),
// the sounds these screens play, and a bare "HomeScene" to go home to.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/sound_template.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/helpers/game_helper.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"

class LeavePanelTest : public LevelScreenTest {
 protected:
  // The sounds of these screens, with the game's own clips.
  static constexpr std::pair<const char*, const char*> kSounds[] = {
      {"CountDown", "Audio/UI/CountDown"},    {"Event_Success", "Audio/Map/Event_Success"},
      {"Event_fail", "Audio/Map/Event_fail"}, {"Blood", "Audio/Map/Blood"},
      {"clearance_BGM", "Audio/BGM/clearance_BGM"}};

  LeavePanelTest() {
    std::string sounds;
    for (const auto& [key, clip] : kSounds) {
      if (!sounds.empty()) sounds += kRowSeparator;
      sounds += RowText<SoundTemplate>(key, {{"ClipPath", clip}, {"volume", "1"}});
    }
    texts_["SoundTemplate"] = sounds;
    AddTemplate("Scenes/HomeScene", nlohmann::json::parse(R"({"name": "HomeScene", "roots": []})"));
  }

  // The application object (the sound keys, the platform facade) and the records.
  void StartGame() {
    world().Get<AppEnvironment>().switchGameLogOff = false;
    prefs().SetInt("curGuideState", 12);
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    LoadRecords();
    level_ = LevelManager::Instance();
  }

  // The next rewarded video: whether one is ready, and whether it is watched to its end.
  void NextVideo(bool ready, bool completed = true) {
    StandaloneScript& script = world().Get<StandaloneScript>();
    script.incentivizedAvailable.next = {ready};
    if (ready) script.incentivizedCompleted.next = {completed};
  }

  int Played(const std::string& soundKey) {
    for (const auto& [key, clip] : kSounds)
      if (soundKey == key) return d_.audio().Count(clip);
    return -1;
  }

  // The analytics events of that name sent so far, each as its parameter text.
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& call : d_.platform().calls())
      if (call.name == "AnalyticsCustom" && !call.args.empty() && call.args[0] == name)
        out.push_back(call.args.size() > 1 ? call.args[1] : "");
    return out;
  }

  // The home scene has come in, after the loading overlay's time.
  bool WentHome(float seconds = 3) {
    return d_.RunUntil([&] { return world().Get<engine::SceneManager>().activeSceneName() == "HomeScene"; }, seconds);
  }
  bool LoadingHome() const { return GameHelper::loadingSceneRunning(); }

  // The error lines logged so far.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& line : log_.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  LevelManager* level_ = nullptr;
};
