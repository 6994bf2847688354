#include "level/objects/door.hpp"

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "framework/io/data_stream.hpp"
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
  const LevelManager* manager = LevelManager::Instance();
  const int levelId = manager ? manager->currentLevelId : -1;
  return std::to_string(levelId) + ":" + std::to_string(myData->objID);
}

bool Door::IsOpen() const {
  const LevelData* progress = RecordUtil::levelData();
  return progress && progress->CheckDoorIsOpen(getDoorId());
}

void Door::SetDoorModelActive(bool isActive) {
  if (!transform()) return;
  engine::Transform* model = transform()->Find("door");
  if (!model) return;
  model->gameObject()->SetActive(isActive);
  if (!isActive || !IsOpen()) return;
  if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->Play("door_idle");
  itemtype = static_cast<int>(MapItemType::Road);
}
