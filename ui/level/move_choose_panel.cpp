/*
 * Matches the arrow children to a list of directions and shows or hides the panel with a scale
 * tween. The tween's id is built from the object's instance id, so Show and Hide can kill this
 * panel's running pop.
 */
#include "ui/level/move_choose_panel.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/face_dir.hpp"

namespace {

constexpr FaceDir kAllDirs[] = {FaceDir::Up, FaceDir::Down, FaceDir::Left, FaceDir::Right};

std::string PopId(const engine::GameObject& panel) { return "move choose pop" + std::to_string(panel.instanceId()); }

}  // namespace

void MoveChoosePanel::InitPanel(const std::vector<FaceDir>& probDirs) {
  // All four arrows go off first, so one left from an earlier fork cannot stay lit. A child that
  // is not found is skipped.
  for (FaceDir dir : kAllDirs)
    if (engine::GameObject* arrow = QJUtils::FindObjectByName(gameObject(), FaceDirName(dir))) arrow->SetActive(false);
  for (FaceDir dir : probDirs)
    if (engine::GameObject* arrow = QJUtils::FindObjectByName(gameObject(), FaceDirName(dir))) arrow->SetActive(true);
}

void MoveChoosePanel::Show() {
  gameObject()->SetActive(true);
  HUDFollow();  // over the hero from the first frame, not one physics step later
  KillPop();
  // Reset on each Show, since a killed pop may have left the scale anywhere between 0 and 1.2.
  transform()->SetLocalScale({0, 0, 0});
  engine::SequenceRef pop = world().Get<engine::TweenManager>().CreateSequence();
  pop.Append(engine::TweenScale(transform(), kPopScale, kPopHalfSeconds))
      .Append(engine::TweenScale(transform(), 1.0f, kPopHalfSeconds))
      .SetId(PopId(*gameObject()));
}

void MoveChoosePanel::Hide() {
  KillPop();
  gameObject()->SetActive(false);
}

bool MoveChoosePanel::IsShown() const { return gameObject()->activeSelf(); }

void MoveChoosePanel::KillPop() { world().Get<engine::TweenManager>().Kill(PopId(*gameObject())); }
