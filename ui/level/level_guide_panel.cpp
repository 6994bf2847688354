/*
 * Turns pointer events into the tutorial script's callbacks and closes the lessons. OnPress
 * records where and when a touch began, Update decides whether it has become a long press, and
 * OnRelease picks the gesture from the distance moved. Presses and releases are ignored until
 * Update has counted out the deaf spell armed by SetDelayRespond. The lesson endings also release
 * the level: they lift the pause, reset isInGuide and pass the guide step on to the level record.
 */
#include "ui/level/level_guide_panel.hpp"

#include <cmath>
#include <string>

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/app/game_application.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "level/manager/level_manager.hpp"

namespace {

void SetUnscaled(engine::Animator* animator) {
  if (animator) animator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
}

void Run(const ED_Void& callback) {
  if (callback) callback();
}

}  // namespace

float LevelGuidePanel::RealTime() const { return static_cast<float>(world().time().realtimeSinceStartup); }

void LevelGuidePanel::SuperOnAwake() {
  // Set for as long as the lesson lasts; ShowMainAttackGuide and OnCounterSuccessOut reset it.
  if (LevelManager* level = LevelManager::Instance()) level->isInGuide = true;
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (auto* relay = gameObject()->GetComponentInChildren<AnimationEventCallback>(true)) {
    // Cleared first, so that OnCounterSuccessOut is the handler left on this relay.
    relay->onAnimationEventCallback.Clear();
    relay->onAnimationEventCallback += Handler<>(this, [this] { OnCounterSuccessOut(); });
  }
  if (engine::Transform* tips = transform()->Find("tips")) _tipsGo = tips->gameObject();
}

void LevelGuidePanel::SuperOnStart() {
  UIEvent = gameObject()->GetComponent<::UIEvent>();
  if (!UIEvent) UIEvent = gameObject()->AddComponent<::UIEvent>();
  UIEvent->onPointerDown += [this](const engine::PointerEventData& e) { OnPress(e); };
  UIEvent->onPointerUp += [this](const engine::PointerEventData& e) { OnRelease(e); };
  UIEvent->onPointerExit += [this](const engine::PointerEventData& e) { OnExit(e); };
  SetDelayRespond();
}

// Can be called at any time to start the deaf spell anew, as the counter goes back to 0.
void LevelGuidePanel::SetDelayRespond() {
  _updateRespond = true;
  _canRespond = false;
  _updateRespondTime = 0;
}

void LevelGuidePanel::Update() {
  SetUnscaled(_animator.get());
  if (engine::GameObject* tips = _tipsGo.get()) SetUnscaled(tips->GetComponent<engine::Animator>());

  // isLongPressTrigger limits this to once per press. With the threshold at 0.2, a press at 10.0 s
  // fires on the first Update after 10.2 s, while the finger is still down.
  if (isPressDown && !isLongPressTrigger && RealTime() - timePressStarted > durationThreshold) {
    isLongPressTrigger = true;
    Run(onLongPressCallback);
    isFirstPress = false;
  }

  if (_updateRespond) {
    _updateRespondTime += 1;
    // The counter passes 30 on the 31st Update after arming. It then starts again from 0, which
    // changes nothing, as _canRespond stays true until the next SetDelayRespond.
    if (_updateRespondTime > kDeafFrames) {
      _canRespond = true;
      _updateRespondTime = 0;
    }
  }
}

void LevelGuidePanel::OnPress(const engine::PointerEventData& e) {
  if (!_canRespond) return;
  timePressStarted = RealTime();
  isPressDown = true;
  isLongPressTrigger = false;
  _pressStartPos = e.position;
  pressTaken_ = true;
}

// Judges the whole press by its start and end points; the path between them does not matter. With
// slideThreshold at 80, a move of (100, -90) is a slide down, (100, -50) a slide right and (30,
// -50) a tap.
void LevelGuidePanel::OnRelease(const engine::PointerEventData& e) {
  if (!_canRespond || !pressTaken_) return;
  pressTaken_ = false;
  isPressDown = false;
  const float dx = e.position.x - _pressStartPos.x;
  const float dy = e.position.y - _pressStartPos.y;
  if (isLongPressTrigger) {
    // Measured from the start of the press, not from the moment the hold was recognised. A
    // vertical move of 25 runs the slide callback and then the release callback; a move of 10 runs
    // the release callback alone.
    if (std::fabs(dy) > kLongPressSlidePixels) Run(onLongPressSlideCallback);
    Run(onLongPressReleaseCallback);
    return;
  }
  // The first that holds decides, so a diagonal swipe counts as vertical.
  if (dy < -slideThreshold)
    Run(onSlideDownCallback);
  else if (dy > slideThreshold)
    Run(onSlideUpCallback);
  else if (dx < -slideThreshold)
    Run(onSlideLeftCallback);
  else if (dx > slideThreshold)
    Run(onSlideRightCallback);
  else
    Run(onClickCallback);
}

void LevelGuidePanel::OnExit(const engine::PointerEventData& /*e*/) {
  if (!_canRespond) return;
  // Leaving the panel stops the press from becoming a long press, but pressTaken_ stays set, so a
  // release that still arrives is judged as a tap or swipe.
  isPressDown = false;
}

void LevelGuidePanel::PlayAnimator(const std::string& name) {
  if (engine::Animator* animator = _animator.get()) animator->Play(name);
}

void LevelGuidePanel::ShowPressReleaseTips(bool isShow) {
  if (engine::GameObject* tips = _tipsGo.get()) tips->SetActive(isShow);
}

void LevelGuidePanel::ShowMainAttackGuide() {
  SetDelayRespond();
  // The index is read before it is raised: the first call plays "Course03_in02", the second
  // "Course03_in03".
  PlayAnimator(kAttackLessonState + std::to_string(_attackIndex + 2));
  _attackIndex += 1;
  // Only the second call goes on to end the lesson; the first leaves the overlay up for another
  // tap.
  if (_attackIndex != 2) return;
  onClickCallback = nullptr;
  if (LevelManager* level = LevelManager::Instance()) {
    level->isInGuide = false;
    level->SetLevelPause(false);
  }
  Invoke("close", kCloseDelay, [this] {
    DirectDestroy();
    if (LevelData* progress = RecordUtil::levelData()) progress->PassLevelGuide();
  });
}

void LevelGuidePanel::GuideCounterSuccess() {
  PlayAnimator(kCounterSuccessState);
  if (LevelManager* level = LevelManager::Instance()) level->SetLevelPause(true);
}

// Lifts the pause that GuideCounterSuccess set. It destroys the panel registered as the level's
// guidePanel, which it looks up there rather than using this object.
void LevelGuidePanel::OnCounterSuccessOut() {
  LevelManager* level = LevelManager::Instance();
  if (level) {
    level->SetLevelPause(false);
    if (LevelGuidePanel* shown = level->guidePanel.get()) shown->DirectDestroy();
    level->isInGuide = false;
  }
  if (LevelData* progress = RecordUtil::levelData()) {
    progress->PassLevelGuide();
    progress->SaveLevelGuideState();
  }
  if (GameApplication* app = GameApplication::Running()) app->ForwardAnalyticsCustom("Guide03");
}
