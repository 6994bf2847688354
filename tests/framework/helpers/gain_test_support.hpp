#pragma once
// A records world for the counted gains: loaded records, a top bar and a level link that note
// their calls, and frames of uneven lengths.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/config/player_base_template.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "tests/data/records/rules_test_support.hpp"

class NotingLevel : public engine::Component, public LevelLink {
 public:
  void OnPlayerLevelUp() override { calls.push_back("levelUp"); }
  void HealPlayer(int hp) override {
    calls.push_back("heal");
    healed += hp;
  }
  void SetHasLevelUpEvent() override { calls.push_back("hasLevelUpEvent"); }
  void RefreshKeys() override { calls.push_back("keys"); }
  std::vector<std::string> calls;
  int healed = 0;
};

class GainTest : public RulesTest {
 protected:
  void SetUp() override {
    // 20 experience to leave level 1, 35 to leave level 2.
    texts_["PlayerBaseTemplate"] = RowText<PlayerBaseTemplate>("exp", {{"value_a", "15"}, {"value_b", "20"}});
    RecordUtil::LoadData();
    engine::GameObject* hud = world_.CreateGameObject("TopPanel");
    bar_ = hud->AddComponent<RecordingTopBar>();
    RecordUtil::SetTopBar(*bar_, *bar_);
  }

  NotingLevel* AddLevel() {
    NotingLevel* level = world_.CreateGameObject("LevelManager")->AddComponent<NotingLevel>();
    GameHelperLinks::SetLevel(*level, *level);
    return level;
  }

  // Frames of uneven lengths (short, long, tiny), `seconds` in all.
  void RunUneven(double seconds) {
    static constexpr double kSteps[] = {0.016, 0.31, 0.002, 0.045, 0.52, 0.007, 0.133, 0.06};
    double left = seconds;
    for (int i = 0; left > 1e-9; ++i) {
      const double step = std::min(left, kSteps[i % std::size(kSteps)]);
      world_.Frame(step);
      left -= step;
    }
  }

  // Frames of one length, `seconds` in all.
  void RunSteady(double step, double seconds) {
    for (double left = seconds; left > 1e-9; left -= step) world_.Frame(std::min(step, left));
  }

  int SavedInt(const char* key) { return prefs().GetInt(key, -1); }

  RecordingTopBar* bar_ = nullptr;
};
