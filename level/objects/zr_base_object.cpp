#include "level/objects/zr_base_object.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "framework/io/data_stream.hpp"

void ZRBaseObject::Serialize(DataStream& writer) const {
  writer.WriteSInt32(itemtype);
  writer.WriteString16(itemid);
  myData->Serialize(writer);
  writer.WriteSInt32(parent);
}

void ZRBaseObject::Deserialize(DataStream& reader) {
  myData->Deserialize(reader);
  parent = reader.ReadSInt32();
}

// The grid's pop-in and pop-out animations build on these.
void ZRBaseObject::OnShow() {
  if (gameObject()) gameObject()->SetActive(true);
}

void ZRBaseObject::OnHide() {
  if (gameObject()) gameObject()->SetActive(false);
}

void ZRBaseObject::SetFaceDir(FaceDir dir) {
  curFaceDir = dir;
  const std::optional<float> yaw = FaceDirYaw(dir);
  if (!yaw || !transform()) return;
  transform()->SetEulerAngles({0.0f, *yaw, 0.0f});
}

void ZRBaseObject::FaceToObj(const ZRBaseObject& obj) {
  if (const std::optional<FaceDir> back = OppositeFaceDir(obj.curFaceDir)) SetFaceDir(*back);
}

void ZRBaseObject::init() {
  if (!gameObject()) return;
  gameObject()->SetName(myData->Name());
  engine::Transform* t = transform();
  t->SetPosition(myData->Position());
  t->SetRotation(engine::Quat::Euler(myData->Rotation()));
  t->SetLocalScale(myData->Scale());
}

void ZRBaseObject::SaveData() {
  if (!gameObject()) return;
  const engine::Transform* t = transform();
  myData->SetPosition(t->position());
  myData->SetRotation(t->eulerAngles());
  myData->SetScale(t->localScale());
}
