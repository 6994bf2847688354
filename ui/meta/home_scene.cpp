/*
 * Runs the home screen: Awake loads the records and puts the hero model on its stand, and Start
 * builds the home panel and sets the camera and the top bar. The button handlers open the other
 * screens or load the level. The skill screen takes the longest path: timed steps move the single
 * hero model to a second stand, and the screen's close callback starts the steps that bring it
 * back. Delayed steps and callbacks hold handles, so they do nothing once their object is gone.
 */
#include "ui/meta/home_scene.hpp"

#include <string>
#include <tuple>

#include "combat/player.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/camera/camera_manager.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/draw_panel.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/home_panel.hpp"
#include "ui/meta/shop_panel.hpp"
#include "ui/meta/skill_panel.hpp"

namespace {

constexpr const char* kHomeBgm = "homeBgm";
constexpr float kHomeBgmFadeIn = 0.5f;
constexpr const char* kJumpOut = "Player_jump01";
constexpr const char* kJumpIn = "Player_jump02";

engine::Transform* Canvas(engine::World& world) {
  engine::GameObject* canvas = world.Find("Canvas");
  return canvas ? canvas->transform() : nullptr;
}

void ShowObject(engine::Transform* t, bool show) {
  if (t) t->gameObject()->SetActive(show);
}

}  // namespace

void HomeScene::Awake() {
  if (GameTempDataManager* pools = GameTempDataManager::Instance()) pools->InitTempData();
  // The records are loaded before the model is made, so code that runs on its creation can already
  // read them.
  RecordUtil::LoadData();
  _homeStandTrans = transform()->Find("HomeStand");
  _skillStandTrans = transform()->Find("SkillStand");
  if (!_homeStandTrans || !_skillStandTrans)
    world().log().Error("HomeScene: the stands \"HomeStand\" and \"SkillStand\" belong below the scene object");
  if (engine::Transform* pos = _homeStandTrans ? _homeStandTrans->Find("PlayerPos") : nullptr) {
    engine::GameObject* model = QJUtils::Instantiate(kPlayerTemplate, pos->gameObject(), {0, 0, 0},
                                                     engine::Quat::identity(), {1, 1, 1});
    if (model) _homePlayer = model->GetComponent<Player>();
  }
  if (!_homePlayer) world().log().Error("HomeScene: no hero model on \"HomeStand/PlayerPos\"");
  SampleSound2D::PlayBackground(kHomeBgm, kHomeBgmFadeIn);
}

void HomeScene::Start() {
  CreateHomePanel();
  if (CameraManager* cameras = CameraManager::Instance()) cameras->InitHomeCamera();
  if (TopPanel* top = TopPanel::Instance()) {
    top->SetIsUpdateEnergyRecovery(true);
    top->SetStyle(TopPanelStyle::Home);
  }
}

void HomeScene::CreateHomePanel() {
  const engine::Handle<HomeScene> self(this);
  PanelManager::Create<HomePanel>(HomePanel::kPath, Canvas(world()), [self](HomePanel* panel) {
    if (!self || !panel) return;
    self->_homePanel = panel;
    using Handler = void (HomeScene::*)();
    // Each entry ties a child's name to the field that keeps its button and to the handler for its
    // tap; a new button needs only a new entry.
    const std::tuple<const char*, engine::Handle<CustomButton>*, Handler> buttons[] = {
        {"StartBtn", &self->_startBtn, &HomeScene::OnStartBtnClick},
        {"SkillBtn", &self->_skillBtn, &HomeScene::OnSkillBtnClick},
        {"EquipBtn", &self->_equipBtn, &HomeScene::OnEquipBtnClick},
        {"ShopBtn", &self->_shopBtn, &HomeScene::OnShopBtnClick},
        {"GachaBtn", &self->_gachaBtn, &HomeScene::OnGachaBtnClick}};
    // A missing child is logged and skipped, so the other buttons still work; its field stays
    // empty and the second loop passes over it.
    for (const auto& [name, field, handler] : buttons) {
      engine::Transform* child = panel->transform()->Find(name);
      if (!child) {
        self->world().log().Error(std::string("HomePanel: no button \"") + name + "\"");
        continue;
      }
      *field = child->gameObject()->AddComponent<CustomButton>();
    }
    for (const auto& [name, field, handler] : buttons)
      if (CustomButton* button = field->get())
        button->onClick += [self, handler = handler] {
          // buttonsOpen() is asked at the moment of the tap, not when the handler is attached, so
          // the answer follows the scene's current state.
          if (self && self->buttonsOpen()) (self.get()->*handler)();
        };
  });
}

// Runs a member step after the delay. The routine is started on this scene object, and the handle
// is tested again before the step is called.
void HomeScene::After(float seconds, void (HomeScene::*step)()) {
  StartRoutine(GameHelper::DelayToInvokeDo([self = engine::Handle<HomeScene>(this), step] {
    if (self) (self.get()->*step)();
  }, seconds));
}

void HomeScene::SendAnalytics(const char* eventName) {
  if (GameApplication* app = GameApplication::Instance()) app->ForwardAnalyticsCustom(eventName);
}

void HomeScene::MoveModelTo(engine::Transform* stand) {
  Player* model = _homePlayer.get();
  engine::Transform* pos = stand ? stand->Find("PlayerPos") : nullptr;
  if (!model || !pos) return;
  // The model lands exactly on the stand's "PlayerPos" but keeps its own local rotation and scale.
  QJUtils::AddChild(model->gameObject(), pos->gameObject(), {0, 0, 0}, model->transform()->localRotation(),
                    model->transform()->localScale());
}

// ---- start

void HomeScene::OnStartBtnClick() {
  // Sent before the energy test, so a refused tap is reported as well.
  SendAnalytics("StartBtnClick");
  // One point of energy is enough to go on, and none is taken here.
  if (RecordUtil::energy() <= 0) {
    GameHelper::ShowTips("体力不足");
    return;
  }
  // Set only once the start is certain: a tap refused for lack of energy returns above with the
  // flag untouched.
  leaving_ = true;
  SampleSound2D::PlayEffect("map_Button");
  if (HomePanel* panel = _homePanel.get()) panel->ShowOutAnim();
  // The wait lets the out animation be seen before loading begins.
  After(kStartLoadDelay, &HomeScene::LoadLevel);
}

void HomeScene::LoadLevel() { StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kLevelScene)); }

// ---- the skill screen and its stand sequence

void HomeScene::OnSkillBtnClick() {
  // Stays true through the opening, the whole stay on the skill screen and the way back, until
  // SkillCloseModel clears it.
  sequenceRunning_ = true;
  SendAnalytics("SkillBtnClick");
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::HideSetting);
  if (HomePanel* panel = _homePanel.get()) {
    panel->gameObject()->SetActive(false);
    panel->ShowOutAnim();
  }
  if (Player* model = _homePlayer.get()) model->PlayAnim(kJumpOut);
  // Both delays count from the tap, not one after the other. The stand switch has to come first,
  // because SkillOpenModel puts the model on a stand that must already be shown.
  After(kStandSwitchDelay, &HomeScene::SkillOpenStand);
  After(kModelMoveDelay, &HomeScene::SkillOpenModel);
}

void HomeScene::SkillOpenStand() {
  ShowObject(_skillStandTrans.get(), true);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeMode(CameraMode::SkillRole, 0);
}

void HomeScene::SkillOpenModel() {
  // The model still stands below the home stand and is hidden with it; moving it to the skill
  // stand makes it visible again, so the move comes before the jump-in animation.
  ShowObject(_homeStandTrans.get(), false);
  MoveModelTo(_skillStandTrans.get());
  if (Player* model = _homePlayer.get()) model->PlayAnim(kJumpIn);
  // This runs kModelMoveDelay after the tap, so that part is subtracted: kModelMoveDelay +
  // (kChainStartDelay - kModelMoveDelay) puts the chain at kChainStartDelay from the tap.
  After(kChainStartDelay - kModelMoveDelay, &HomeScene::SkillStartChain);
  // Set before the panel is made, since the panel's close callback is what clears it and
  // SkillStartChain reads it later.
  skillPanelOpen_ = true;
  const engine::Handle<HomeScene> self(this);
  PanelManager::Create<SkillPanel>(SkillPanel::kPath, Canvas(world()), [self](SkillPanel* panel) {
    panel->fromType = UIFromType::Home;
    AddCallback(panel->onCloseCallback, [self] {
      if (self) self->OnSkillPanelClose();
    });
  });
}

void HomeScene::SkillStartChain() {
  // A screen closed within the first second leaves the model at rest.
  if (!skillPanelOpen_) return;
  if (Player* model = _homePlayer.get()) {
    model->isAutoAttackMode = true;
    model->PlayMainSkill();
  }
}

// Starts the way back with the same two delays as the opening. Clearing skillPanelOpen_ at once
// stops a chain start that is still waiting.
void HomeScene::OnSkillPanelClose() {
  skillPanelOpen_ = false;
  if (HomePanel* panel = _homePanel.get()) panel->ShowInAnim();
  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::Home);
  if (Player* model = _homePlayer.get()) {
    // Auto attack is switched off before the jump-out animation, so the skill chain is told to end
    // before the model leaves the stand.
    model->isAutoAttackMode = false;
    model->PlayAnim(kJumpOut);
  }
  After(kStandSwitchDelay, &HomeScene::SkillCloseStand);
  After(kModelMoveDelay, &HomeScene::SkillCloseModel);
}

void HomeScene::SkillCloseStand() {
  if (HomePanel* panel = _homePanel.get()) panel->gameObject()->SetActive(true);
  // The home stand is shown before SkillCloseModel puts the model back on it; below a hidden stand
  // the model would not be seen.
  ShowObject(_homeStandTrans.get(), true);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeMode(CameraMode::HomeRole, 0);
}

void HomeScene::SkillCloseModel() {
  ShowObject(_skillStandTrans.get(), false);
  MoveModelTo(_homeStandTrans.get());
  if (Player* model = _homePlayer.get()) model->PlayAnim(kJumpIn);
  // The last step of the way back, and the only place here where the flag falls: the model is on
  // the home stand again.
  sequenceRunning_ = false;
}

// ---- the other screens

void HomeScene::OnEquipBtnClick() {
  SendAnalytics("EquipBtnClick");
  // The callback needs only the model, so it holds that handle and not the scene's. Items may have
  // been changed while the screen was open, so the model's shown equipment is refreshed when it
  // closes.
  const engine::Handle<Player> model = _homePlayer;
  PanelManager::Create<EquipPanel>(EquipPanel::kPath, Canvas(world()), [model](EquipPanel* panel) {
    panel->fromeType = UIFromType::Home;
    AddCallback(panel->onCloseCallback, [model] {
      if (model) model->RefreshAllEquipShow();
    });
  });
}

void HomeScene::OnShopBtnClick() { PanelManager::Create<ShopPanel>(ShopPanel::kPath, Canvas(world())); }

// No close callback is added here or for the shop, so closing either screen runs no code of this
// scene.
void HomeScene::OnGachaBtnClick() {
  SendAnalytics("GachaBtnClick");
  PanelManager::Create<DrawPanel>(DrawPanel::kPath, Canvas(world()));
}
