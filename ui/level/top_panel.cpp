/*
 * Keeps the level, experience, gold, diamond and energy displays of the top bar in step with the
 * player's records, and credits energy that recovers over time. Awake registers the bar with the
 * world, RecordUtil and the event bus, and OnDestroy takes those registrations back. SetStyle
 * picks the layout and then refreshes the values. While recovery is switched on, Update calls
 * CheckEnergyRecovery about once a second; that works from a saved start time, so time spent away
 * counts too.
 */
#include "ui/level/top_panel.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "data/config/game_setting.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "data/records/time_util.hpp"
#include "engine/core/world.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/meta/shop_panel.hpp"

namespace {

// Saved times and TimeUtil::Now() are subtracted in this unit: a difference of 25,000,000 ticks is
// 2.5 seconds, floored to 2.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Kept in the world, not in a static variable, so each world has its own current bar.
struct TopPanelState {
  engine::Handle<TopPanel> instance;
};

// Returns null when the path or its text component is missing, which is why the update methods
// test their label before writing.
engine::Text* TextAt(engine::Transform* root, const char* path) {
  engine::Transform* found = root->Find(path);
  return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Two digits at least, "0" on the left: 7 -> "07", 140 -> "140".
std::string TwoDigits(int value) {
  const std::string text = std::to_string(value);
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

void OpenShop() {
  engine::World* world = engine::World::Active();
  engine::GameObject* canvas = world ? world->Find("Canvas") : nullptr;
  if (!canvas) return;
  PanelManager::Create<ShopPanel>(ShopPanel::kPath, canvas->transform());
}

}  // namespace

TopPanel* TopPanel::Instance() {
  engine::World* world = engine::World::Active();
  return world ? world->Get<TopPanelState>().instance.get() : nullptr;
}

void TopPanel::Awake() {
  world().Get<TopPanelState>().instance = this;
  // From here on RecordUtil can reach this bar, for example when a refill asks TopBar() to redraw
  // the energy.
  RecordUtil::SetTopBar(*this, *this);

  engine::Transform* root = transform();
  _levelText = TextAt(root, "exp/lv/level");
  _expTran = root->Find("exp/exp");
  _goldText = TextAt(root, "gold/number");
  _diamondText = TextAt(root, "diamonds/number");
  _homeEnergyText = TextAt(root, "strength/number");
  _mapEnergyText = TextAt(root, "strength_map/number");
  _energyTimeText = TextAt(root, "strength/time");

  for (const char* add : {"gold/add", "diamonds/add", "strength/add"}) {
    if (engine::Transform* button = root->Find(add)) button->gameObject()->AddComponent<CustomButton>()->onClick += OpenShop;
  }
  if (engine::GameObject* set = QJUtils::FindObjectByNameInAllChildren(gameObject(), "set_button")) {
    set->AddComponent<CustomButton>()->onClick += [self = engine::Handle<TopPanel>(this)] {
      if (self) self->ToggleSetting();
    };
  }
  _settingGo = QJUtils::FindObjectByNameInAllChildren(gameObject(), "Set_W");
  _settingBgAnimator = QJUtils::FindComponent<engine::Animator>(gameObject(), "Set");

  // One handler per key: the previous scene's bar may still hold it.
  if (ListenerManager* bus = ListenerManager::Instance()) {
    bus->UnRegister(ListenerType::HideSetting);
    // Kept in a field so that OnDestroy can recognise its own handler on the bus.
    hideSettingHandler_ = EventMgr(this, [this](const EventParams&) { HideSetting(); });
    bus->Register(ListenerType::HideSetting, hideSettingHandler_);
  }
}

void TopPanel::OnDestroy() {
  RecordUtil::ClearTopBar(*this);
  // Takes its handler off the bus as it goes, so the next scene's bar finds the key free.
  if (ListenerManager* bus = world().Get<SingletonState<ListenerManager>>()._instance.get()) {
    auto it = bus->EventListerDict.find(ListenerType::HideSetting);
    // Erased only if it is still this bar's handler. When the next bar wakes before this one is
    // destroyed, the key already holds the newer handler, which has to stay.
    if (it != bus->EventListerDict.end() && it->second == hideSettingHandler_) bus->EventListerDict.erase(it);
  }
  TopPanelState& state = world().Get<TopPanelState>();
  // The same overlap applies here: a newer bar may have taken the place already.
  if (state.instance.get() == this) state.instance = nullptr;
}

void TopPanel::ToggleSetting() {
  _isSettingOn = !_isSettingOn;
  if (_settingBgAnimator) _settingBgAnimator->Play(_isSettingOn ? "set_in" : "set_out");
}

void TopPanel::HideSetting() {
  // Keeps "set_out" from playing over a menu that is already closed, since the event can arrive at
  // any time.
  if (!_isSettingOn) return;
  _isSettingOn = false;
  if (_settingBgAnimator) _settingBgAnimator->Play("set_out");
}

void TopPanel::PlayBar(const char* state) {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(state);
}

void TopPanel::ShowMiniMap(bool show) {
  // Each link may be missing, the manager as well as its map; the call then does nothing.
  LevelManager* manager = world().FindObjectOfType<LevelManager>(true);
  if (MiniMapPanel* map = manager ? manager->miniMapPanel.get() : nullptr) map->gameObject()->SetActive(show);
}

void TopPanel::SetStyle(TopPanelStyle style) {
  // Stored before the refresh below, because UpdateEnergy chooses its label by the style.
  _mStyle = style;
  engine::Transform* strengthMap = transform()->Find("strength_map");
  switch (style) {
    case TopPanelStyle::Home:
      PlayBar("TopPanel_Home");
      if (_settingGo) _settingGo->SetActive(true);
      break;
    case TopPanelStyle::NoSetting:
      // The switch is reset without an animation, as the whole settings object is hidden just
      // below. Left on, it would make the next toggle play the closing state.
      _isSettingOn = false;
      if (engine::GameObject* bg = QJUtils::FindObjectByNameInAllChildren(gameObject(), "set_bg")) bg->SetActive(false);
      if (_settingGo) _settingGo->SetActive(false);
      break;
    case TopPanelStyle::Map:
      PlayBar("TopPanel_map");
      if (strengthMap) strengthMap->gameObject()->SetActive(true);
      ShowMiniMap(true);
      break;
    case TopPanelStyle::Fight:
      PlayBar("TopPanel_Fight");
      break;
    case TopPanelStyle::LevelSkill:
      // Takes back what the Map style turned on. The Fight style leaves both the energy label and
      // the mini map as they were.
      if (strengthMap) strengthMap->gameObject()->SetActive(false);
      ShowMiniMap(false);
      break;
  }
  UpdatePlayerLevel();
  UpdateExp();
  UpdateGold();
  UpdateDiamond();
  UpdateEnergy();
  transform()->SetAsLastSibling();
}

void TopPanel::UpdatePlayerLevel() {
  const PlayerData* player = RecordUtil::playerData();
  if (_levelText && player) _levelText->text = std::to_string(player->level);
}

void TopPanel::UpdateExp() {
  const PlayerData* player = RecordUtil::playerData();
  if (!_expTran || !player) return;
  const int need = RecordUtil::GetLevelUpExp(player->level);
  // A table that asks for nothing shows the bar full.
  const float fill = need > 0 ? std::min(static_cast<float>(player->curExp) / static_cast<float>(need), 1.0f) : 1.0f;
  // The bar is filled by its horizontal scale: 30 of 120 experience gives 0.25. The bounds keep it
  // within 0 and 1.
  _expTran->SetLocalScale({std::max(fill, 0.0f), 1, 1});
}

void TopPanel::UpdateGold() {
  if (_goldText) _goldText->text = std::to_string(RecordUtil::coin());
}

void TopPanel::UpdateDiamond() {
  if (_diamondText) _diamondText->text = std::to_string(RecordUtil::diamond());
}

// An energy of 7 with a cap of 30 reads "07/30" on the map and "7" at home. In the other styles
// neither label is written; the next SetStyle call brings them up to date.
void TopPanel::UpdateEnergy() {
  const int energy = RecordUtil::energy();
  if (_mStyle == TopPanelStyle::Map) {
    if (_mapEnergyText) _mapEnergyText->text = TwoDigits(energy) + "/" + TwoDigits(RecordUtil::GetMaxEnergy());
  } else if (_mStyle == TopPanelStyle::Home) {
    if (_homeEnergyText) _homeEnergyText->text = std::to_string(energy);
  }
}

// Blanks the saved start time, after which CheckEnergyRecovery finds no running clock and returns
// early.
void TopPanel::StopClock() {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteText(RecordUtil::kEnergyProduceTimeKey, "");
}

void TopPanel::ShowCountdown(bool show) {
  if (_energyTimeText) _energyTimeText->gameObject()->SetActive(show);
}

void TopPanel::SetIsUpdateEnergyRecovery(bool isRecovery) {
  _isUpdateEnergy = isRecovery;
  // Checks at once, so energy gained while the game was away appears without waiting for Update's
  // first full second.
  if (isRecovery) CheckEnergyRecovery();
  // Needed besides the check above, which returns before it hides anything when no clock is saved.
  if (RecordUtil::energy() >= RecordUtil::GetMaxEnergy()) ShowCountdown(false);
}

void TopPanel::Update() {
  if (!_isUpdateEnergy) return;
  if (RecordUtil::energy() >= RecordUtil::GetMaxEnergy()) {
    // Filled by a grant or a purchase: the clock stops once, so the next spending starts a
    // fresh period.
    if (!fullSeen_) StopClock();
    fullSeen_ = true;
    return;
  }
  fullSeen_ = false;
  _updateEnergyTime += world().time().deltaTime;
  if (_updateEnergyTime < 1.0f) return;
  // Dropping the fraction above one second costs no energy, because this timer only paces the
  // checks and the amount comes from the saved clock.
  _updateEnergyTime = 0;
  CheckEnergyRecovery();
}

// Credits whole periods since the saved start and moves the start forward by just those periods.
// With a period of 300 s, 750 s elapsed and 3 of 30 energy, it adds 2, giving 5, and sets the
// clock to 150 s ago so the started period is not lost.
void TopPanel::CheckEnergyRecovery() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  const std::string text = saved->ReadText(RecordUtil::kEnergyProduceTimeKey, "");
  if (text.empty()) return;
  const std::int64_t now = TimeUtil::Now();
  const int cap = RecordUtil::GetMaxEnergy();
  const int energy = RecordUtil::energy();
  if (energy >= cap) {
    // A full bar runs no clock: spending later starts a fresh period.
    StopClock();
    ShowCountdown(false);
    return;
  }
  const std::optional<std::int64_t> clock = saved->ReadTime(RecordUtil::kEnergyProduceTimeKey);
  // A start time later than now would make the elapsed time negative, and nothing would be gained
  // until the device's time caught up.
  if (!clock || *clock > now) {
    // Unreadable, or set back past now: the period starts again instead of never ending.
    world().log().Warning("TopPanel: the energy clock \"" + text + "\" is " + (clock ? "in the future" : "no time") +
                          "; it starts again now");
    saved->WriteTime(RecordUtil::kEnergyProduceTimeKey, now);
    return;
  }
  const int elapsed = static_cast<int>(std::floor(static_cast<float>(now - *clock) / kTicksPerSecond));
  const int period = GameSetting::Instance().recoveryOneEnergyTime;
  // Stops before the division and the remainder below, which a period of 0 would break.
  if (period <= 0) {
    world().log().Error("TopPanel: recoveryOneEnergyTime is " + std::to_string(period) + "; no energy recovers");
    return;
  }
  const int gained = elapsed / period;
  // At least 1 here, since a full bar has returned above.
  const int room = cap - energy;
  if (gained >= 1) {
    if (_energyTimeText) _energyTimeText->text = GameHelper::FormatTimeMS(0);
    // Limiting the gain to the room before adding keeps a long absence from overshooting: 28 of 30
    // after five periods becomes 30, not 33.
    const int filled = std::min(energy + std::min(gained, room), cap);
    RecordUtil::SetCurEnergy(filled);
    UpdateEnergy();
    if (filled >= cap) {
      // At the cap the leftover seconds are dropped, so the wait after the next spending is a
      // whole period.
      StopClock();
    } else {
      saved->WriteTime(RecordUtil::kEnergyProduceTimeKey, now - static_cast<std::int64_t>(elapsed % period) * kTicksPerSecond);
    }
  }
  if (RecordUtil::energy() >= cap) {
    // Reads the record again because the energy may have just been raised to the cap.
    ShowCountdown(false);
  } else if (period - elapsed >= 1) {
    ShowCountdown(true);
    if (_energyTimeText) _energyTimeText->text = GameHelper::FormatTimeMS(period - elapsed);
  }
}
