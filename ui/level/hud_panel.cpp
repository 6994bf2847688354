/*
 * Puts short-lived prefabs under the overlay and lets tween sequences or callbacks remove them.
 * Damage numbers and small health bars are fire and forget: the sequence that animates one also
 * destroys it at its end. The charge tip is different, as its handle is kept in _chargeTipGo so
 * that DestroyChargeTip can end it early. A prefab that cannot be instantiated makes the call do
 * nothing.
 */
#include "ui/level/hud_panel.hpp"

#include <algorithm>
#include <string>

#include "combat/charge_tip.hpp"
#include "combat/player.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "level/manager/level_manager.hpp"

namespace {

// Only the sign of ralation counts: -3 gives "Bg1" just as -1 does, and 0 gives "Bg0".
const char* DamageBackground(int ralation) {
  if (ralation < 0) return "Bg1";
  if (ralation > 0) return "Bg2";
  return "Bg0";
}

// Reads the whole scale and writes it back with a new x, so the bar keeps its height and depth.
void SetScaleX(engine::Transform* transform, float x) {
  engine::Vec3 scale = transform->localScale();
  scale.x = x;
  transform->SetLocalScale(scale);
}

}  // namespace

void HUDPanel::SuperOnStart() { SetBlocksRaycasts(false); }

void HUDPanel::showDamagePanel(int damage, int /*skillType*/, int ralation) {
  engine::World& w = world();
  engine::GameObject* number = engine::Instantiate(w, kDamagePath, transform());
  if (!number) return;
  const char* shown = DamageBackground(ralation);
  for (const char* name : {"Bg0", "Bg1", "Bg2"}) {
    engine::Transform* bg = number->transform()->Find(name);
    if (!bg) continue;
    bg->gameObject()->SetActive(name == shown);
    if (name == shown)
      if (auto* text = bg->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = std::to_string(damage);
  }

  // The draws keep their order, so a seeded game throws its numbers the same way each time.
  engine::Random& random = w.random();
  const float left = random.Range(-400.0f, -200.0f);
  const float right = random.Range(200.0f, 400.0f);
  // Both sides are drawn before one is picked, so a number uses up the same draws whichever way it
  // flies.
  const float side = random.Value() < 0.5f ? right : left;
  const int height = random.Range(200, 400);

  engine::Transform* t = number->transform();
  engine::CanvasGroup* group = number->GetComponent<engine::CanvasGroup>();
  // The fade works on a CanvasGroup, so a prefab without one gets it here.
  if (!group) group = number->AddComponent<engine::CanvasGroup>();
  engine::SequenceRef flight = w.Get<engine::TweenManager>().CreateSequence();
  flight.Insert(0, engine::TweenScale(t, {1.2f, 1.2f, 1}, 0.3f))
      .Insert(0, engine::TweenLocalJump(t, {side, 0, 0}, static_cast<float>(height), 1, 1.0f))
      .Insert(0, engine::TweenScale(t, {0.5f, 0.5f, 0}, 0.5f))
      .Insert(0.5f, engine::TweenFade(group, 0, 0.5f))
      .AppendCallback([number = engine::Handle<engine::GameObject>(number)] {
        // Runs at the end of the longest tweens, 1.0 s in: the jump lasts 0 to 1.0 s and the fade
        // 0.5 to 1.0 s. The handle covers a number that was destroyed before that.
        if (number) number->world().Destroy(number.get());
      })
      .SetTarget(number);
}

void HUDPanel::CreateChargeTip(int skillType, float chargeTime, float counterStartTime) {
  engine::GameObject* tipObject = engine::Instantiate(world(), ChargeTip::kPath, transform());
  if (!tipObject) return;
  _chargeTipGo = tipObject;
  ChargeTip* tip = tipObject->GetComponent<ChargeTip>();
  if (!tip) tip = tipObject->AddComponent<ChargeTip>();
  tip->InitUI(skillType, chargeTime, counterStartTime);
  // Only the tip that ends by itself clears the slot: a newer tip may have taken it by then.
  tip->onTipDestroy = [this, self = engine::Handle<HUDPanel>(this), mine = engine::Handle<engine::GameObject>(tipObject)] {
    // self is tested before _chargeTipGo is touched, as the tip's callback may come after this
    // panel has gone.
    if (self && _chargeTipGo.get() == mine.get()) _chargeTipGo = nullptr;
  };
}

// Ends the tip the slot points at; when that tip has already gone, only the slot is reset.
void HUDPanel::DestroyChargeTip() {
  if (engine::GameObject* tip = _chargeTipGo.get()) world().Destroy(tip);
  _chargeTipGo = nullptr;
}

void HUDPanel::ShowSmallHpPanel(int oldHp, int newHp) {
  engine::World& w = world();
  engine::GameObject* bar = engine::Instantiate(w, kSmallHpPath, transform());
  if (!bar) return;
  const LevelManager* manager = LevelManager::Instance();
  const Player* hero = manager ? manager->player.get() : nullptr;
  // Without a hero or a positive maximum the divisor falls back to 1, which avoids a division by
  // zero.
  const float maxHp = hero && hero->MaxHp() > 0 ? static_cast<float>(hero->MaxHp()) : 1.0f;
  engine::Transform* in = bar->transform()->FindDeep("in");
  engine::SequenceRef run = w.Get<engine::TweenManager>().CreateSequence();
  if (in) {
    SetScaleX(in, static_cast<float>(oldHp) / maxHp);
    engine::Vec3 to = in->localScale();
    // The target is kept within 0 to 1. With a maximum of 100, a change from 80 to 50 starts at
    // 0.8, waits 0.5 s and shrinks to 0.5 over the next 0.5 s.
    to.x = std::clamp(static_cast<float>(newHp) / maxHp, 0.0f, 1.0f);
    run.AppendInterval(0.5f).Append(engine::TweenScale(in, to, 0.5f));
  } else {
    // Without the "in" image the bar still stays for the same 1.0 s before it is removed.
    run.AppendInterval(1.0f);
  }
  run.AppendCallback([bar = engine::Handle<engine::GameObject>(bar)] {
       if (bar) bar->world().Destroy(bar.get());
     })
      .SetTarget(bar);
}
