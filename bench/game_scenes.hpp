#pragma once
// The real screens the frame benchmarks measure, played headless on the built content: the
// biggest shipped floor mid-fight (hero and enemy both live and unkillable, the enemy attacking
// on its own, the hero tapping the fight display), and the home screen of a player past the
// tutorial.
#include <string>

#include "app/boot/register_game_components.hpp"
#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/app/game_application.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/tips_panel.hpp"

namespace bench {

// The shipped floor with the most objects.
inline constexpr int kBiggestLevel = 10003;
inline constexpr int kUnkillable = 100000000;

// The objects in the world's hierarchy, every root and all below it.
inline std::size_t CountObjects(const engine::Transform& t) {
  std::size_t count = 1;
  for (const engine::Transform* child : t.children()) count += CountObjects(*child);
  return count;
}
inline std::size_t CountObjects(const engine::World& world) {
  std::size_t count = 0;
  for (const engine::Transform* root : world.roots()) count += CountObjects(*root);
  return count;
}

struct FightScene {
  engine::testing::Driver driver;
  Player* hero = nullptr;
  Enemy* foe = nullptr;
  int frame = 0;

  FightScene() {
    engine::World& world = driver.world();
    RegisterGameComponents(world.Get<engine::ComponentRegistry>());
    TipsPanel::UseForTips();
    world.prefs().SetInt("curGuideState", 12);  // past the tutorial
    world.prefs().SetInt("mapId", kBiggestLevel);
    RecordUtil::LoadData();
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    LoadLevel();
    StartFight(kUnkillable);
  }

  // The floor (re)loaded and shown, the hero arrived.
  void LoadLevel() {
    RecordUtil::mapId() = kBiggestLevel;
    driver.world().Get<engine::SceneManager>().LoadScene("LevelScene");
    driver.Advance(3.5f);
    LevelManager* level = LevelManager::Instance();
    hero = level ? level->player.get() : nullptr;
  }

  // The first enemy standing, one in view first; null when all have fallen.
  Enemy* NextFoe() const {
    LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    Enemy* standing = nullptr;
    for (const engine::Handle<ZRBaseObject>& obj : level->allObject)
      if (Enemy* enemy = dynamic_cast<Enemy*>(obj.get()); enemy && !enemy->isDead) {
        if (enemy->gameObject()->activeInHierarchy()) return enemy;
        if (!standing) standing = enemy;
      }
    return standing;
  }

  // A fight with the next enemy, the hero unkillable and the enemy of `foeHp`; false when no
  // enemy is left or the fight did not start.
  bool StartFight(int foeHp) {
    foe = NextFoe();
    if (!hero || !foe) return false;
    hero->SetMaxHp(kUnkillable);
    hero->SetHp(kUnkillable);
    foe->SetMaxHp(foeHp);
    foe->SetHp(foeHp);
    FightManager::Instance()->OnEnterFight(hero, foe);
    driver.Advance(2);  // the entrance over, the first attacks under way
    return ready();
  }

  bool ready() const { return hero && foe && FightManager::Instance()->isInFighting; }

  // One frame of play; every 20th the hero taps the fight display, as a fighting player does.
  void Frame() {
    engine::Input& input = driver.input();
    const engine::Vec2 touch{360, 480};  // on the fight display's touch area, below the middle
    if (frame % 20 == 0) input.PushPointerDown(touch);
    if (frame % 20 == 1) input.PushPointerUp(touch);
    ++frame;
    driver.world().Frame();
  }
};

struct HomeScene {
  engine::testing::Driver driver;

  HomeScene() {
    engine::World& world = driver.world();
    RegisterGameComponents(world.Get<engine::ComponentRegistry>());
    TipsPanel::UseForTips();
    world.prefs().SetInt("curGuideState", 12);
    world.prefs().SetInt("gold", 500);
    world.prefs().SetInt("diamond", 120);
    world.prefs().SetInt("level", 3);
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    world.Get<engine::SceneManager>().LoadScene("HomeScene");
    driver.Advance(1);
    RecordUtil::LoadData();
  }

  bool ready() { return driver.world().Find("Canvas") != nullptr; }
};

}  // namespace bench
