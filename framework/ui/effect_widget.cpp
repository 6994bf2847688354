/*
 * Drives a panel's entry and exit as tweens on two targets: the panel itself, by position or
 * alpha, and the blank overlay shared below the canvas. A transition kills the running tween of
 * its family, sets the starting state, then starts a tween whose completion either goes through
 * EntryDone or destroys the panel. The completion handlers hold handles because the panel or
 * overlay may be gone by the time they run.
 */
#include "framework/ui/effect_widget.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace {

void Kill(engine::World& world, const std::string& id) { world.Get<engine::TweenManager>().Kill(id); }

}  // namespace

// The handles and the position are set before SuperOnAwake, so a derived panel can rely on them
// there and may move itself without being reset.
void EffectWidget::Awake() {
  engine::GameObject* canvas = world().Find("Canvas");
  if (canvas) {
    mCanvasScaler = dynamic_cast<engine::RectTransform*>(canvas->transform());
    // A missing "CutScreen" is not reported here; TakeOverlay logs it when a blank transition
    // first needs it.
    if (engine::Transform* cut = canvas->transform()->FindDeep("CutScreen"))
      mCutScreen = cut->gameObject()->GetComponent<engine::CanvasGroup>();
  } else {
    world().log().Error("EffectWidget: no \"Canvas\" in the scene for " + gameObject()->name());
  }
  mCanvasGroup = GetComponent<engine::CanvasGroup>();
  if (!mCanvasGroup) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  transform()->SetLocalPosition({0, 0, 0});
  SuperOnAwake();
}

void EffectWidget::Start() { SuperOnStart(); }

void EffectWidget::DirectDestroy() {
  // The component is tested first, as its object is asked for only while the component itself is
  // alive.
  if (alive() && gameObject()->alive()) world().Destroy(gameObject());
}

void EffectWidget::SetBlocksRaycasts(bool isOpen) {
  if (engine::CanvasGroup* group = mCanvasGroup.get()) group->blocksRaycasts = isOpen;
}

float EffectWidget::CanvasHeight() const {
  engine::RectTransform* canvas = mCanvasScaler.get();
  // Without a canvas the height is 0, so PlaceToSide puts the panel at the centre and slides have
  // no vertical travel.
  return canvas ? canvas->rect().height : 0.0f;
}

void EffectWidget::PlaceToSide(int StartPos) {
  transform()->SetLocalPosition({0, CanvasHeight() * static_cast<float>(StartPos), 0});
}

// Slides and fades share this identifier, for example "EffectWidget.group#42", so starting one
// stops the other. The component's own id stands in when the group is gone.
std::string EffectWidget::GroupTweenId() const {
  const engine::CanvasGroup* group = mCanvasGroup.get();
  return "EffectWidget.group#" + std::to_string(group ? group->instanceId() : instanceId());
}

// Kept apart from the group identifier, so an overlay fade does not stop a slide or fade of the
// panel itself.
std::string EffectWidget::ObjectTweenId() const {
  return "EffectWidget.object#" + std::to_string(gameObject()->instanceId());
}

// Input is switched on before the callback, so a callback that switches it off again has the last
// word.
void EffectWidget::EntryDone(const PanelCallback& callback) {
  SetBlocksRaycasts(true);
  if (callback) callback(this);
}

// The old tween is killed before the panel is placed, or it could go on moving the panel from its
// new start. With a canvas height of 1280, side 1 slides from y 1280 to 0 and side -1 from -1280
// to 0.
void EffectWidget::SlideIn(int side, float duration, engine::Ease ease, PanelCallback callback, float delay) {
  Kill(world(), GroupTweenId());
  PlaceToSide(side);
  SetBlocksRaycasts(false);
  engine::Handle<EffectWidget> self(this);
  engine::TweenLocalMove(transform(), {0, 0, 0}, duration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetId(GroupTweenId())
      .OnComplete([self, callback = std::move(callback)] {
        if (EffectWidget* panel = self.get()) panel->EntryDone(callback);
      });
}

void EffectWidget::SlideOut(int side, ED_Void callback, float duration, engine::Ease ease, float delay) {
  Kill(world(), GroupTweenId());
  SetBlocksRaycasts(false);
  // Keeping the current x makes the panel leave straight up or down; z goes to 0.
  const float x = transform()->localPosition().x;
  engine::Handle<EffectWidget> self(this);
  engine::TweenLocalMove(transform(), {x, CanvasHeight() * static_cast<float>(side), 0}, duration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetId(GroupTweenId())
      .OnComplete([self, callback = std::move(callback)] {
        // The callback runs even if the panel has gone. The handle is resolved only after it, so a
        // panel destroyed by the callback is not destroyed twice.
        if (callback) callback();
        if (EffectWidget* panel = self.get()) panel->world().Destroy(panel->gameObject());
      });
}

void EffectWidget::MoveOutToUpAndDestroy(ED_Void callback, float duration, engine::Ease ease, float delay) {
  SlideOut(1, std::move(callback), duration, ease, delay);
}

void EffectWidget::MoveOutToDownAndDestroy(ED_Void callback, float duration, engine::Ease ease, float delay) {
  SlideOut(-1, std::move(callback), duration, ease, delay);
}

void EffectWidget::FadeInPanel(float duration, engine::Ease ease, PanelCallback callback, float delay) {
  Kill(world(), GroupTweenId());
  engine::CanvasGroup* group = mCanvasGroup.get();
  if (!group) return;
  // Unlike SlideIn, this leaves the input setting alone until EntryDone switches it on.
  group->alpha = 0;
  engine::Handle<EffectWidget> self(this);
  // Unscaled time lets the fade finish while the game is paused at time scale 0.
  engine::TweenFade(group, 1, duration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetUnscaled()
      .SetId(GroupTweenId())
      .OnComplete([self, callback = std::move(callback)] {
        if (EffectWidget* panel = self.get()) panel->EntryDone(callback);
      });
}

void EffectWidget::FadeOutAndDestroy(ED_Void callback, float duration, engine::Ease ease) {
  Kill(world(), GroupTweenId());
  engine::CanvasGroup* group = mCanvasGroup.get();
  if (!group) return;
  SetBlocksRaycasts(false);
  // Starts from full alpha whatever the current value, so an entry fade stopped at 0.4 jumps to 1
  // before fading out.
  group->alpha = 1;
  engine::Handle<EffectWidget> self(this);
  engine::TweenFade(group, 0, duration)
      .SetEase(ease)
      .SetId(GroupTweenId())
      .OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        if (EffectWidget* panel = self.get()) panel->world().Destroy(panel->gameObject());
      });
}

// Input is switched off only once an overlay is found, so a caller that gets null leaves the
// panel's input as it was.
engine::CanvasGroup* EffectWidget::TakeOverlay() {
  Kill(world(), ObjectTweenId());
  engine::CanvasGroup* overlay = mCutScreen.get();
  if (!overlay) {
    world().log().Error("EffectWidget: no \"CutScreen\" overlay below \"Canvas\" for " + gameObject()->name());
    return nullptr;
  }
  SetBlocksRaycasts(false);
  return overlay;
}

// Sets only the overlay's alpha, so it expects the object to be still switched on, as
// BlankCutScreenDestroy leaves it.
void EffectWidget::CutScreenIn(float duration, engine::Ease ease, PanelCallback callback, float delay) {
  engine::CanvasGroup* overlay = TakeOverlay();
  if (!overlay) return;
  overlay->alpha = 1;
  engine::Handle<EffectWidget> self(this);
  engine::Handle<engine::CanvasGroup> overlayHandle(overlay);
  engine::TweenFade(overlay, 0, duration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetId(ObjectTweenId())
      .OnComplete([self, overlayHandle, callback = std::move(callback)] {
        // The overlay is switched off even when the panel has gone, so it does not stay over the
        // screen at alpha 0.
        if (engine::CanvasGroup* o = overlayHandle.get()) o->gameObject()->SetActive(false);
        if (EffectWidget* panel = self.get()) panel->EntryDone(callback);
      });
}

void EffectWidget::BlankCutScreenDestroy(ED_Void callback, float duration, engine::Ease ease, float delay) {
  engine::CanvasGroup* overlay = TakeOverlay();
  if (!overlay) return;
  // Alpha goes to 0 before the object is switched on; a value of 1 left by an earlier transition
  // would otherwise show at once.
  overlay->alpha = 0;
  overlay->gameObject()->SetActive(true);
  engine::Handle<EffectWidget> self(this);
  engine::TweenFade(overlay, 1, duration)
      .SetEase(ease)
      .SetDelay(delay)
      .SetId(ObjectTweenId())
      .OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        if (EffectWidget* panel = self.get()) panel->world().Destroy(panel->gameObject());
      });
}
