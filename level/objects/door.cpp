/*
 * Ties a locked door's look and kind to the saved progress. Whether it is open is asked of the
 * progress each time and not kept in a member, so the bubble, the pop-in and the model switch all
 * follow the same answer. A successful try records the opening first and leaves animation, kind
 * and bubble to a delayed call.
 */
#include "level/objects/door.hpp"

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/io/data_stream.hpp"
#include "framework/platform/haptics.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"

void Door::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Door::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}

std::string Door::getDoorId() const {
  // Without a level manager the level part is -1, so object 7 gives "-1:7".
  const LevelManager* manager = LevelManager::Instance();
  const int levelId = manager ? manager->currentLevelId : -1;
  return std::to_string(levelId) + ":" + std::to_string(myData->objID);
}

bool Door::IsOpen() const {
  const LevelData* progress = RecordUtil::levelData();
  return progress && progress->CheckDoorIsOpen(getDoorId());
}

void Door::CreateKeyTipsPanel(ED_Void createDoneCb) {
  if (IsOpen()) {
    // An open door needs no bubble, but the callback still runs so that its caller can go on.
    if (createDoneCb) createDoneCb();
    return;
  }
  _keysTipPanel.Create(*this, needKeyId, std::move(createDoneCb));
}

void Door::DestroyKeyTipsPanel() { _keysTipPanel.Destroy(); }

void Door::OnShow() {
  ZRBaseObject::OnShow();
  if (!IsOpen()) {
    CreateKeyTipsPanel({});
    return;
  }
  PlayAnimatorState("door_idle");
  // The kind read from the file knows nothing of the progress, so a door opened earlier is turned
  // into road here.
  itemtype = static_cast<int>(MapItemType::Road);
}

void Door::OnHide() {
  ZRBaseObject::OnHide();
  DestroyKeyTipsPanel();
}

bool Door::CheckCanOpen() {
  LevelData* progress = RecordUtil::levelData();
  if (!progress || !progress->CheckHasDoorKey(needKeyId)) {
    SampleSound2D::PlayEffect("Key_N");
    _keysTipPanel.Show(needKeyId, 2);
    return false;
  }
  SampleSound2D::PlayEffect("Key_Y");
  _keysTipPanel.Show(needKeyId, 1);
  // Recorded before the delay: for the next half second IsOpen() is already true while itemtype
  // has not yet become Road. Should hiding the door drop the delayed call, the next OnShow() sets
  // the open pose and the kind from the record.
  progress->OpenDoor(getDoorId(), needKeyId);
  Invoke("open door", kOpenDelay, [this] {
    SampleSound2D::PlayEffect("OpenDoor");
    SampleSound2D::PlayEffect("OpenDoor02", false, kSecondSoundDelay, 1.0f);
    TapticImpact(world(), TapticImpactType::Heavy);
    PlayAnimatorState("door_open");
    itemtype = static_cast<int>(MapItemType::Road);
    DestroyKeyTipsPanel();
  });
  return true;
}

void Door::SetDoorModelActive(bool isActive) {
  if (!transform()) return;
  engine::Transform* model = transform()->Find("door");
  if (!model) return;
  model->gameObject()->SetActive(isActive);
  if (!isActive || !IsOpen()) return;
  PlayAnimatorState("door_idle");
  itemtype = static_cast<int>(MapItemType::Road);
}
