#pragma once
// A level where the hero stands in a fight against an enemy two cells away (so the level's
// own fight start never runs): the hero's model plays its real clips and their events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_template.hpp"
#include "engine/anim/animator_recorder.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"

namespace duel_test {

using namespace level_scene_test;

class DuelTest : public LevelSceneTest {
 protected:
  static constexpr int kLevel = 10002;
  static constexpr GridPos kFoe{4, 4};

  // The level started, the fight on, the hero in its stance.
  void StartDuel() {
    nlohmann::json objects = RoadField({0, 0}, {4, 4}, {}, {});
    objects.push_back({{"kind", "EnemySpawn"},
                       {"template", "1_1_Enemy"},
                       {"cell", {kFoe.x, kFoe.y}},
                       {"tail", {{"minLevel", 1}, {"maxLevel", 1}}}});
    UseSource(kLevel, LevelSource({2, 2}, objects));
    StartScene(kLevel);
    RunUntilShown();
    hero_ = Hero();
    foe_ = ObjectAt<Enemy>(kFoe);
    ASSERT_NE(hero_, nullptr);
    ASSERT_NE(foe_, nullptr);
    FightManager& fights = *FightManager::Instance();
    fights.isInFighting = true;
    fights.enemyInFight = foe_;
    foe_->SetMaxHp(100000);
    foe_->SetHp(100000);
    hero_->playFightIdle();
    d_.Frames(1);
    d_.animator().Clear();
  }

  // The skill states the hero's model entered since the last Clear, in order.
  std::vector<std::string> SkillsPlayed() const {
    std::vector<std::string> played;
    for (const auto& entry : const_cast<DuelTest*>(this)->d_.animator().states())
      if (entry.object == "Swordsman" && (entry.name.rfind("attack", 0) == 0 || entry.name.rfind("derive", 0) == 0))
        played.push_back(entry.name);
    return played;
  }

  // Frames until the model enters `state` (or `seconds` pass); true when it did.
  bool RunUntilState(const std::string& state, float seconds = 3) {
    const float until = static_cast<float>(d_.world().time().time) + seconds;
    while (static_cast<float>(d_.world().time().time) < until) {
      d_.Frames(1);
      for (const auto& entry : d_.animator().states())
        if (entry.object == "Swordsman" && entry.name == state) return true;
    }
    return false;
  }

  Player* hero_ = nullptr;
  Enemy* foe_ = nullptr;
};

}  // namespace duel_test
