#pragma once
// A chest: its drop row, and whether opening it takes a treasure key. A chest needing a key
// floats the bubble of key "01" while shown and closed. Opened is kept only for this level.
#include "engine/core/object.hpp"
#include "level/objects/key_bubble.hpp"
#include "level/objects/map_object_tails.hpp"
#include "level/objects/zr_base_object.hpp"

class DropPanel;

class Treasure : public ZRBaseObject, public TreasureTail {
 public:
  static constexpr const char* kTreasureKeyId = "01";
  static constexpr float kLightDelay = 0.2f;

  bool isOpen = false;
  engine::Handle<DropPanel> _DropPanel;

  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
  void OnShow() override;
  void OnHide() override;

  void CreateKeyTipsPanel(ED_Void createDoneCb);
  void DestroyKeyTipsPanel();
  KeyTipsPanel* keysTipPanel() const { return _keysTipPanel.panel(); }
  // Asked before the hero opens the chest; the key is spent by the hero, not here.
  bool CheckCanOpen();
  // The loot panel for the opening, under "Canvas".
  void CreateDropPanel();
  // Plays the opening; 0.2 s later the loot panel shows the drop and the opening ends with it.
  void Open();

 protected:
  void Start() override { CreateKeyTipsPanel({}); }
  void OnDestroy() override { DestroyKeyTipsPanel(); }

 private:
  void SetMiniTreasureShown(bool shown);
  KeyBubble _keysTipPanel;
};
