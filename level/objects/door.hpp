#pragma once
// A locked door of the ground layer. It opens with its door key, is remembered open for the
// rest of the game ("level:objID" in the saved progress) and then counts as road. While shown
// and closed it floats its key bubble.
#include <string>

#include "level/objects/key_bubble.hpp"
#include "level/objects/map_object_tails.hpp"
#include "level/objects/zr_base_object.hpp"

class Door : public ZRBaseObject, public DoorTail {
 public:
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kSecondSoundDelay = 0.3f;

  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
  void OnShow() override;
  void OnHide() override;

  // The saved id: the current level id and the door's objID, as "10001:7".
  std::string getDoorId() const;
  bool IsOpen() const;
  void CreateKeyTipsPanel(ED_Void createDoneCb);
  void DestroyKeyTipsPanel();
  KeyTipsPanel* keysTipPanel() const { return _keysTipPanel.panel(); }
  // The hero tries the door: without its key a fail sound and bubble; with it the door is
  // recorded open at once (the key used up) and swings open half a second later.
  bool CheckCanOpen();
  // Shows or hides the door's model (its child "door"); a shown open door idles open and
  // counts as road. Fights hide the models of the shown doors and show them again after.
  void SetDoorModelActive(bool isActive);

 protected:
  void Start() override { CreateKeyTipsPanel({}); }
  void OnDestroy() override { DestroyKeyTipsPanel(); }

 private:
  KeyBubble _keysTipPanel;
};
