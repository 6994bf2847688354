/*
 * Carries a placed object's state between its file record, its scene transform and its pop
 * animations. Deserialize() fills myData, init() applies it to the scene, and SaveData() and
 * MoveToCell() write the scene back. Showing and hiding are opposed scale tweens named by instance
 * id, which is how they are later found, stopped or queried.
 */
#include "level/objects/zr_base_object.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "data/config/game_setting.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/io/data_stream.hpp"

void ZRBaseObject::Serialize(DataStream& writer) const {
  writer.WriteSInt32(itemtype);
  writer.WriteString16(itemid);
  myData->Serialize(writer);
  writer.WriteSInt32(parent);
}

// Starts two fields further on than Serialize() does: unless kind and template id are already
// consumed, the data record is read from the wrong place.
void ZRBaseObject::Deserialize(DataStream& reader) {
  myData->Deserialize(reader);
  parent = reader.ReadSInt32();
}

namespace {

// Instance 42 gives "show42"; the number keeps objects from stopping each other's tweens.
std::string PopId(const char* what, const engine::GameObject& object) {
  return what + std::to_string(object.instanceId());
}

}  // namespace

void ZRBaseObject::OnShow() {
  engine::GameObject* object = gameObject();
  if (!object) return;
  // A finished OnHide() leaves the object switched off, so it is switched on before it grows from
  // nothing.
  object->SetActive(true);
  transform()->SetLocalScale({0, 0, 0});
  Pop("show", "hide", 1.0f, GameSetting::Instance().blockShowTime);
}

void ZRBaseObject::OnHide() {
  engine::GameObject* object = gameObject();
  if (!object) return;
  // An object hidden while still growing, say at 0.4, jumps to full size before it shrinks.
  transform()->SetLocalScale({1, 1, 1});
  // The callback holds a handle and tests it, since the object may be destroyed before the tween
  // ends.
  Pop("hide", "show", 0.0f, GameSetting::Instance().blockHideTime)
      .AppendCallback([target = engine::Handle<engine::GameObject>(object)] {
        if (target) target->SetActive(false);
      });
}

engine::SequenceRef ZRBaseObject::Pop(const char* id, const char* opposite, float endScale, float halfSeconds) {
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  // Otherwise both tweens would drive the same scale, and the end of an old pop-out would switch a
  // freshly shown object off.
  tweens.Kill(PopId(opposite, *gameObject()));
  engine::SequenceRef pop = tweens.CreateSequence();
  // Two equal legs: a halfSeconds of 0.1 makes the whole pop last 0.2 seconds.
  pop.Append(engine::TweenScale(transform(), 1.2f, halfSeconds))
      .Append(engine::TweenScale(transform(), endScale, halfSeconds))
      .SetId(PopId(id, *gameObject()));
  return pop;
}

void ZRBaseObject::PlayAnimatorState(const char* state) {
  if (!gameObject()) return;
  if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
}

void ZRBaseObject::StopAllAction() {
  const engine::GameObject* object = gameObject();
  if (!object) return;
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  tweens.Kill(PopId("hide", *object));
  tweens.Kill(PopId("show", *object));
}

bool ZRBaseObject::IsPopping() const {
  const engine::GameObject* object = gameObject();
  if (!object) return false;
  const engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  return tweens.IsTweening(PopId("hide", *object)) || tweens.IsTweening(PopId("show", *object));
}

void ZRBaseObject::SetFaceDir(FaceDir dir) {
  curFaceDir = dir;
  const std::optional<float> yaw = FaceDirYaw(dir);
  if (!yaw || !transform()) return;
  transform()->SetEulerAngles({0.0f, *yaw, 0.0f});
}

void ZRBaseObject::FaceToObj(const ZRBaseObject& obj) {
  // Positions play no part, so the two look at each other only when they already stand in line.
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

void ZRBaseObject::MoveToCell(GridPos cell) {
  if (!gameObject()) return;
  engine::Transform* t = transform();
  // Grid y is world z: cell (3, 5) at height 0.5 becomes (3, 0.5, 5).
  t->SetPosition({static_cast<float>(cell.x), t->position().y, static_cast<float>(cell.y)});
  myData->SetPosition(t->position());
}

// The scale is taken as it is now, so during a pop a passing value such as 0.4 would enter the
// record.
void ZRBaseObject::SaveData() {
  if (!gameObject()) return;
  const engine::Transform* t = transform();
  myData->SetPosition(t->position());
  myData->SetRotation(t->eulerAngles());
  myData->SetScale(t->localScale());
}
