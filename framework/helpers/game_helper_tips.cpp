// The tips pop-up: one at a time; a tip asked for while one shows is dropped, not queued. The
// guard is cleared by the pop-up's close callback or, should it never close (a scene change,
// a destroy from elsewhere), when its object goes: a lost pop-up must not silence every later
// tip.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

void ReleaseTip(GameHelperState& s, std::uint64_t serial) {
  if (s.tipSerial == serial) s.isInTipUI = false;
}

// Rides on the pop-up's object and releases the guard when the object is destroyed.
class TipsGuard : public engine::Component {
 public:
  std::uint64_t serial = 0;

 protected:
  void OnDestroy() override {
    if (GameHelperState* s = world().TryGet<GameHelperState>()) ReleaseTip(*s, serial);
  }
};

}  // namespace

void GameHelper::ShowTips(const std::string& tipStr) {
  GameHelperState& s = state();
  if (s.isInTipUI) return;
  const TipsOpener opener = s.tipsOpener;
  if (!opener) {
    if (engine::World* world = engine::World::Active())
      world->log().Warning("ShowTips: no tips pop-up in this game yet; \"" + tipStr + "\" is not shown");
    return;
  }
  s.isInTipUI = true;
  const std::uint64_t serial = ++s.tipSerial;
  // The pop-up lives in this world, so the state it clears is still there when it closes.
  GameHelperState* owner = &s;
  engine::GameObject* tip = opener(tipStr, [owner, serial] { ReleaseTip(*owner, serial); });
  if (!tip) {
    ReleaseTip(s, serial);
    return;
  }
  if (s.isInTipUI && s.tipSerial == serial) tip->AddComponent<TipsGuard>()->serial = serial;
}
