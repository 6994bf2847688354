// GameApplication's slow motion: two tweens of the time scale on real time, one after the
// other, each setting the fixed step with the scale at every step.
#include "data/config/game_setting.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/app/game_application.hpp"

void ApplyGameTimeScale(engine::World& world, float scale) {
  world.SetTimeScale(scale);
  // The engine floors the step: a scale of 0 (a slow motion started while paused) must not
  // make a step of 0.
  world.SetFixedDeltaTime(GameApplication::kFixedStep * world.time().timeScale);
}

engine::TweenRef GameApplication::TweenTimeScale(float to, float seconds, const char* id) {
  engine::World& w = world();
  engine::TweenManager& tweens = w.Get<engine::TweenManager>();
  engine::TweenRef tween =
      tweens.To([&w] { return w.time().timeScale; }, [&w](float scale) { ApplyGameTimeScale(w, scale); }, to, seconds)
          .SetUnscaled()
          .SetId(id)
          .SetTarget(this);
  if (bulletTimeHeld_) tweens.Pause(id);
  return tween;
}

void GameApplication::BulletTime(float enterTime, float exitTime, ED_Void overCb) {
  BulletTime(enterTime, exitTime, GameSetting::Instance().BulletTimeScale, std::move(overCb));
}

void GameApplication::BulletTime(float enterTime, float exitTime, float timeScale, ED_Void overCb) {
  if (isBulletTime) {
    if (overCb) overCb();
    return;
  }
  isBulletTime = true;
  engine::Handle<GameApplication> self(this);
  TweenTimeScale(timeScale, enterTime, kBulletTimeEnterId).OnComplete([self, exitTime, overCb] {
    GameApplication* app = self.get();
    if (!app) return;
    app->TweenTimeScale(1.0f, exitTime, kBulletTimeExitId).OnComplete([self, overCb] {
      if (GameApplication* done = self.get()) done->isBulletTime = false;
      if (overCb) overCb();
    });
  });
}

void GameApplication::StopBulletTime() {
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  tweens.Kill(kBulletTimeEnterId);
  tweens.Kill(kBulletTimeExitId);
  isBulletTime = false;
  ApplyGameTimeScale(world(), 1.0f);
}

void GameApplication::HoldBulletTime(bool hold) {
  bulletTimeHeld_ = hold;
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  for (const char* id : {kBulletTimeEnterId, kBulletTimeExitId}) {
    if (hold)
      tweens.Pause(id);
    else
      tweens.Play(id);
  }
}
