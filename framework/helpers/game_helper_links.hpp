#pragma once
// What the game helpers reach beyond the framework: the tips pop-up, the level with its hero,
// fight panel and key bar, and the pull of a drop effect's particles. These come with the
// level and its screens; until one is there (and whenever the registered one is gone) the
// helpers skip that step.
#include <functional>
#include <string>

#include "framework/core/delegates.hpp"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

// Opens the tips pop-up showing `tipStr` and returns its object; `onClosed` runs once, when the
// pop-up has closed. Null when nothing could be opened (then `onClosed` never runs).
using TipsOpener = std::function<engine::GameObject*(const std::string& tipStr, ED_Void onClosed)>;

// What the level offers the counted gains and the drop effects. The level manager registers it
// while its level stands; every call does nothing by default.
class LevelLink {
 public:
  virtual ~LevelLink() = default;

  // A counted experience gain raised the hero's level: the hero recomputes its stats and the
  // fight panel redraws the hero's health and separator lines.
  virtual void OnPlayerLevelUp() {}
  // The hero now wears another item: it shows it, recomputes its stats and the fight panel
  // redraws its health.
  virtual void OnPlayerEquipChanged() {}
  // Heals the hero by `hp` within its health range; nothing while there is no hero.
  virtual void HealPlayer(int /*hp*/) {}
  // Flying experience will raise the level: the hero waits for the level-up panel instead of
  // walking on.
  virtual void SetHasLevelUpEvent() {}
  // The key bar shows the treasure keys held now.
  virtual void RefreshKeys() {}
};

// A drop effect's particle pull (a component of the effect template): the particles fly to
// the target once it is set.
class ParticleFlyTarget {
 public:
  virtual ~ParticleFlyTarget() = default;
  virtual void SetFlyTarget(engine::Transform* target) = 0;
};

// The registrations, per world.
class GameHelperLinks {
 public:
  static void SetTipsOpener(TipsOpener opener);
  static const TipsOpener& tipsOpener();

  // `owner` bounds the registration: once it is destroyed, Level() does nothing again.
  static void SetLevel(engine::Component& owner, LevelLink& link);
  static void ClearLevel(const LevelLink& link);
  // The registered level, or one that does nothing.
  static LevelLink& Level();
};
