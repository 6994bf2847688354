/*
 * Takes a chest from closed to opened. On each show, isOpen decides between the key bubble with
 * the "MiniTreasure" child and the opened pose. Open() starts the animation and leaves the rest to
 * a delayed call, which uses a loot panel only if one is already held, so CreateDropPanel() has to
 * come first for the loot to appear. The fight manager is told of the end with or without a panel.
 */
#include "level/objects/treasure.hpp"

#include "combat/fight_manager.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/io/data_stream.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/ui/panel_manager.hpp"
#include "ui/level/drop_panel.hpp"

void Treasure::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Treasure::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}

void Treasure::SetMiniTreasureShown(bool shown) {
  if (!transform()) return;
  if (engine::Transform* mini = transform()->Find("MiniTreasure")) mini->gameObject()->SetActive(shown);
}

void Treasure::CreateKeyTipsPanel(ED_Void createDoneCb) {
  // A chest that takes no key, or is already open, gets no bubble, yet the callback still runs.
  if (isNeedKey == 0 || isOpen) {
    if (createDoneCb) createDoneCb();
    return;
  }
  _keysTipPanel.Create(*this, kTreasureKeyId, std::move(createDoneCb));
}

void Treasure::DestroyKeyTipsPanel() { _keysTipPanel.Destroy(); }

void Treasure::OnShow() {
  ZRBaseObject::OnShow();
  if (isOpen) {
    PlayAnimatorState("idle");
    SetMiniTreasureShown(false);
    return;
  }
  CreateKeyTipsPanel({});
  SetMiniTreasureShown(true);
}

void Treasure::OnHide() {
  ZRBaseObject::OnHide();
  DestroyKeyTipsPanel();
}

bool Treasure::CheckCanOpen() {
  if (isNeedKey == 0) return true;
  const LevelData* progress = RecordUtil::levelData();
  // The count is only read: with one key left this keeps answering true until the key is spent.
  if (!progress || progress->treasureKeyNum <= 0) {
    SampleSound2D::PlayEffect("Key_N");
    _keysTipPanel.Show(kTreasureKeyId, 2);
    return false;
  }
  SampleSound2D::PlayEffect("Key_Y");
  _keysTipPanel.Show(kTreasureKeyId, 1);
  return true;
}

void Treasure::CreateDropPanel() {
  engine::GameObject* canvas = world().Find("Canvas");
  if (!canvas) return;
  const engine::Handle<engine::GameObject> self(gameObject());
  _DropPanel = PanelManager::Create<DropPanel>(DropPanel::kPath, canvas->transform(),
                                               [&](DropPanel* made) { made->Tager = self; });
}

void Treasure::Open() {
  SampleSound2D::PlayEffect("openTreasure");
  TapticImpact(world(), TapticImpactType::Heavy);
  PlayAnimatorState("open");
  Invoke("open treasure", kLightDelay, [this] {
    SampleSound2D::PlayEffect("TreasureLight");
    DestroyKeyTipsPanel();
    // Captures nothing and looks the manager up when it runs, so the panel can call it later
    // without relying on this chest.
    const auto done = [] {
      if (FightManager* fights = FightManager::Instance()) fights->OnExitTreasure();
    };
    if (DropPanel* loot = _DropPanel.get())
      loot->ShowTreasureDrop(dropId, done);
    else
      done();
    // Until this line the chest counts as closed. Without a panel, done() has already run by now,
    // so OnExitTreasure() still finds isOpen false.
    isOpen = true;
    SetMiniTreasureShown(false);
  });
}
