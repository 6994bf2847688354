// The level scene's own state around the loaded level: set-up at scene start, lights, pause,
// backdrop, music, the level kinds and the analytics of entering levels.
#include <string>

#include "combat/effects/gradient_image.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/level_info_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/world/light.hpp"
#include "engine/world/render_settings.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "level/manager/level_manager.hpp"
#include "level/manager/level_manager_link.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/mini_map_panel.hpp"

namespace {

constexpr int kCounterLevelId = 9001;
constexpr int kFirstMainLevelId = 10001;
constexpr float kWorldAmbientIntensity = 1.37f;
constexpr float kBgmFadeIn = 0.5f;

// Null when the root, the named object below it or the component is missing, so each user of the
// result has to test it.
template <class T>
T* ComponentBelow(engine::World& world, const char* root, const char* name) {
  engine::GameObject* top = world.Find(root);
  if (!top) return nullptr;
  engine::Transform* found = top->transform()->FindDeep(name);
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

engine::Light* SceneLight(engine::World& world, const char* name) {
  engine::GameObject* object = world.Find(name);
  return object ? object->GetComponent<engine::Light>() : nullptr;
}

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// The lookups come before the calls that use them: ChangeLightMode switches the lights just found,
// and ChangeBgIndex colours the backdrop just found. ChangeBgIndex remembers its index even
// without a backdrop, so the same index given again later would do nothing.
void LevelManager::Init() {
  // Emptied first, because the loop appends: a second Init would otherwise list each enemy key
  // twice under its level.
  enemyLevelDict.clear();
  for (const EnemyTemplate& row : EnemyTemplate::Dic()) enemyLevelDict[row.level].push_back(row.key);

  _worldLight = SceneLight(world(), "WorldLight");
  _focusLight = SceneLight(world(), "FocusLight");
  ChangeLightMode(LightMode::WorldLight);

  _gameBg = ComponentBelow<GradientImage>(world(), "Camera", "BG");
  ChangeBgIndex(RecordUtil::normalBgColorIndex());

  keysPanel = ComponentBelow<KeysPanel>(world(), "Canvas", "KeysPanel");
  if (keysPanel) keysPanel->RefreshShow();
  miniMapPanel = ComponentBelow<MiniMapPanel>(world(), "Canvas", "MiniMapPanel");

  // Made once and kept, so a repeated Init registers the same link again.
  if (!link_) link_ = std::make_unique<LevelManagerLink>(*this);
  GameHelperLinks::SetLevel(*this, *link_);
}

// The link refers back to this manager, so the helpers have to let go of it before the manager is
// gone. The link object itself stays owned here until destruction.
void LevelManager::OnManagerDestroy() {
  if (link_) GameHelperLinks::ClearLevel(*link_);
}

void LevelManager::ChangeLightMode(LightMode mode) {
  engine::RenderSettings& settings = world().Get<engine::RenderSettings>();
  switch (mode) {
    case LightMode::WorldLight:
      settings.ambientIntensity = kWorldAmbientIntensity;
      if (_worldLight) _worldLight->SetEnabled(true);
      if (_focusLight) _focusLight->SetEnabled(false);
      break;
    case LightMode::FocusLight:
      // With no ambient light and the world light off, the focus light is what remains of the
      // lights handled here.
      settings.ambientIntensity = 0;
      if (_worldLight) _worldLight->SetEnabled(false);
      if (_focusLight) {
        _focusLight->SetEnabled(true);
        if (player) {
          engine::Transform* light = _focusLight->transform();
          const GridPos cell = player->myData->gridPos;
          // The cell's y becomes the world's z, and the light keeps its height: for cell (4, 7)
          // and a light at height 10 the position is (4, 10, 7). It is set once per call and does
          // not follow the hero afterwards.
          light->SetPosition({static_cast<float>(cell.x), light->position().y, static_cast<float>(cell.y)});
        }
      }
      break;
  }
}

void LevelManager::SetLevelPause(bool pause) {
  updateLevelTime = !pause;
  // A second pause keeps the scale saved by the first.
  if (pause && !isPause) _beforePauseTimeScale = world().time().timeScale;
  // Remembered before isPause is overwritten, since the resume below depends on whether there was
  // a pause to end.
  const bool wasPaused = isPause;
  isPause = pause;
  // Slow motion stands still with the game and goes on from where it stood.
  GameApplication* app = GameApplication::Running();
  // Read before HoldBulletTime is called, so the decision rests on the state found on entry.
  const bool slowMotion = app && app->isBulletTime;
  if (app) app->HoldBulletTime(pause);
  if (pause) {
    world().SetTimeScale(0);
  } else {
    // Slow motion at 0.3 is saved as 0.3 by the pause and comes back as 0.3. In the other cases,
    // such as a resume without a pause before it, time runs at 1 and the saved scale is ignored.
    world().SetTimeScale(slowMotion && wasPaused ? _beforePauseTimeScale : 1);
  }
}

void LevelManager::ChangeBgIndex(int index) {
  if (index == _curBgIndex) return;
  // Kept, so a second change to the preset already shown starts no second fade.
  _curBgIndex = index;
  if (_gameBg) _gameBg->SetColor(index, false);
}

void LevelManager::PlayLevelBgm() {
  if (curLevelTem) SampleSound2D::PlayBackground(curLevelTem->bgmId, kBgmFadeIn);
}

// A level counts as main when the template table has a row under its number written as text.
bool LevelManager::CheckLevelIsMain(int level) { return LevelInfoTemplate::Tem(std::to_string(level)) != nullptr; }

bool LevelManager::IsGuideLevel() const { return currentLevelId == GameSetting::Instance().firstLevelId; }

// Without an application the event is dropped silently.
void LevelManager::SendAnalytics(const std::string& eventName, const AnalyticsParameters& parameters) {
  GameApplication* app = GameApplication::Instance();
  if (!app) return;
  if (parameters.empty())
    app->ForwardAnalyticsCustom(eventName);
  else
    app->ForwardAnalyticsCustom(eventName, parameters);
}

// The guide level reports every entry, the two others only the first. The guide level is tested
// first, so it wins if the settings give it one of the other two numbers.
void LevelManager::SendEntryAnalytics(int levelNo) {
  engine::PrefStore& prefs = world().prefs();
  // An event sent the first time only, remembered under `key`.
  const auto once = [&](const char* eventName, const char* key) {
    // Any value but 0 under the key counts as already sent.
    if (prefs.GetInt(key, 0) != 0) return;
    SendAnalytics(eventName);
    prefs.SetInt(key, 1);
  };
  if (levelNo == GameSetting::Instance().firstLevelId) {
    SendAnalytics("EnterGuidelevel");
  } else if (levelNo == kCounterLevelId) {
    once("EnterCounterLevel", "hasEnterCounterLevel");
  } else if (levelNo == kFirstMainLevelId) {
    once("FirstEnterFirstLevel", "FirstEnterFirstLevel");
  }
}
