/*
 * Fills a bar over the length of a wind-up and marks the counter zone at its end. InitUI sets the
 * icon, the timing and the zone, and Update then advances the fill until the charge time is
 * reached. Update does nothing until InitUI has been called.
 */
#include "combat/charge_tip.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"

namespace {

engine::RectTransform* ChildRect(engine::Transform* root, const char* name) {
  engine::Transform* child = root->FindDeep(name);
  return child ? child->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void SetScaleX(engine::Transform* transform, float x) {
  engine::Vec3 scale = transform->localScale();
  scale.x = x;
  transform->SetLocalScale(scale);
}

}  // namespace

void ChargeTip::Awake() {
  _chargeProgress = ChildRect(transform(), "Progress");
  _counterProgress = ChildRect(transform(), "Counterattack");
}

void ChargeTip::InitUI(int skillType, float chargeTime, float counterStartTime) {
  // The icon is left as it is when the child, its image or the sprite is missing. Type 0 looks up
  // Skill01.
  if (engine::Transform* type = transform()->Find("Type"))
    if (auto* image = type->gameObject()->GetComponent<engine::Image>())
      if (engine::SpritePtr sprite =
              world().Get<engine::SpriteLibrary>().FindSprite("UI/Game", "Skill0" + std::to_string(skillType + 1)))
        image->SetSprite(sprite);

  if (engine::RectTransform* bar = _chargeProgress.get()) SetScaleX(bar->transform(), 0);
  _curTime = 0;
  _chargeTime = chargeTime;
  _updateCharge = true;
  if (!(chargeTime > 0)) {
    // No wind-up to show: the tip ends at its first frame.
    _totalCounterTime = 0;
    // Puts the zone's start at the far end of the bar, and avoids the division by chargeTime
    // below.
    _counterTimePer = 1;
    return;
  }

  // A window opening before a third of the wind-up would mark a zone longer than the bar: the
  // zone is kept on the bar.
  _totalCounterTime = std::clamp((chargeTime - counterStartTime) * 1.5f, 0.0f, chargeTime);
  // A 2 second charge with the window opening at 1.4 gives a zone of 0.6 x 1.5 = 0.9 seconds,
  // starting at (2 - 0.9) / 2 = 0.55 of the bar.
  _counterTimePer = (chargeTime - _totalCounterTime) / chargeTime;
  engine::RectTransform* bar = _chargeProgress.get();
  engine::RectTransform* zone = _counterProgress.get();
  // The timing is already set, so the tip still runs its course without these children.
  if (!bar || !zone) return;
  const float width = bar->width();
  zone->anchoredPosition = {_counterTimePer * width, bar->anchoredPosition.y};
  SetScaleX(zone->transform(), 1);
  zone->SetSizeWithCurrentAnchors(true, _totalCounterTime / chargeTime * width);
}

void ChargeTip::Update() {
  if (!_updateCharge) return;
  _curTime += world().time().deltaTime;
  if (_curTime >= _chargeTime) {
    _updateCharge = false;
    _curTime = _chargeTime;
    // Copied to a local before the destroy, so the call below does not read a member of the
    // destroyed tip.
    ED_Void done = onTipDestroy;
    world().Destroy(gameObject());
    if (done) done();
    return;
  }
  if (engine::RectTransform* bar = _chargeProgress.get()) SetScaleX(bar->transform(), _curTime / _chargeTime);
}
