#include "ui/level/suspend_panel.hpp"

#include "combat/fight_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"

namespace {

template <class Action>
void Bind(EffectWidget& panel, const char* name, Action action) {
  engine::GameObject* found = QJUtils::FindObjectByNameInAllChildren(panel.gameObject(), name);
  if (!found) {
    panel.world().log().Warning(panel.gameObject()->name() + ": no button " + name);
    return;
  }
  found->AddComponent<CustomButton>()->onClick += std::move(action);
}

}  // namespace

void SuspendPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
  const engine::Handle<SuspendPanel> self(this);
  Bind(*this, "ReturnToGame", [self] {
    if (self) self->OnCloseBtnClick();
  });
  Bind(*this, "Return", [self] {
    if (self) self->OnReturnHomeBtnClick();
  });
  Bind(*this, "skip", [self] {
    if (self) self->OnSkipFightBtnClick();
  });
}

void SuspendPanel::Update() {
  // The level stands still; the menu still animates.
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
}

void SuspendPanel::OnCloseBtnClick() {
  if (leaving_) return;
  leaving_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  if (LevelManager* level = LevelManager::Instance()) level->SetLevelPause(false);
  Invoke("close", kCloseDelay, [this] { DirectDestroy(); });
}

void SuspendPanel::OnReturnHomeBtnClick() {
  if (leaving_) return;
  leaving_ = true;
  if (FightManager* fight = FightManager::Instance()) fight->OnExitFight();
  // The overlay's steps run on game time.
  world().SetTimeScale(1);
  StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kHomeScene));
}
