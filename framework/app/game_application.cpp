/*
 * Finds or creates the active world's application object, runs its start-up and handles pause and
 * focus changes. The instance and the startup scene name live in the world's GameApplicationState,
 * so each world has its own. Awake fills that state before the facade's step, so code called from
 * there on gets this object from Instance() instead of creating another.
 */
#include "framework/app/game_application.hpp"

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/audio/sound_2d_key_2_audio_proxy.hpp"

namespace {

constexpr const char* kVibrateKey = "is_vibrate_on";
constexpr const char* kLevelScene = "LevelScene";

}  // namespace

GameApplication* GameApplication::Instance() {
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  GameApplicationState& state = world->Get<GameApplicationState>();
  // Tests the flag, not the handle, so a call after the object was destroyed returns null rather
  // than starting the game again.
  if (state.stored) return state.instance.get();
  engine::GameObject* object = world->CreateGameObject("GameApplication");
  object->AddComponent<GameApplication>();
  // Awake stored the new object during AddComponent, so the state already holds it here.
  return state.instance.get();
}

GameApplication* GameApplication::Running() {
  engine::World* world = engine::World::Active();
  return world ? world->Get<GameApplicationState>().instance.get() : nullptr;
}

std::string& GameApplication::StartupScene() {
  static std::string withoutWorld = "HomeScene";
  engine::World* world = engine::World::Active();
  return world ? world->Get<GameApplicationState>().StartupScene : withoutWorld;
}

void GameApplication::Awake() {
  engine::World& w = world();
  if (w.Get<AppEnvironment>().switchGameLogOff) w.log().SetEnabled(false);
  GameApplicationState& state = w.Get<GameApplicationState>();
  state.instance = this;
  state.stored = true;

  QJApplicationImp::Awake();

  w.SetTargetFrameRate(kFrameRate);
  Sound2DKey2AudioProxy::Install();
  ForwardAnalyticsCustom(kGameLaunchEvent);
  // Here -1 stands for an absent key; a stored 0 or 1 is kept.
  if (w.Get<AppEnvironment>().platform == AppPlatform::Android && w.prefs().GetInt(kVibrateKey, -1) == -1)
    w.prefs().SetInt(kVibrateKey, 0);
  LoadFirstScene();
  w.log().Info(kAwakeDone);
}

void GameApplication::LoadFirstScene() {
  engine::World& w = world();
  const int guideState = SavedValues(w).ReadInt(LevelData::kCurGuideStateKey, 0);
  engine::SceneManager& scenes = w.Get<engine::SceneManager>();
  // A new player has no stored value and reads 0, so the level scene loads; 12 is the first value
  // that reaches StartupScene.
  if (guideState <= kLastGuideState) {
    RecordUtil::LoadData();
    scenes.LoadScene(kLevelScene);
    return;
  }
  const std::string& startup = w.Get<GameApplicationState>().StartupScene;
  if (!startup.empty()) scenes.LoadScene(startup);
}

void GameApplication::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Comes before Save so the commit can include what this writes.
  if (LevelData* level = RecordUtil::levelData()) level->SaveLevelUseTime();
  world().prefs().Save();
}

void GameApplication::OnApplicationFocus(bool /*focused*/) { ClearAllLocalNotifications(); }
