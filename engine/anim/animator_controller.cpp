/*
 * Finds parameters, clips and states by linear search over their names, and builds the clip and
 * event queries on those lookups; a miss comes back as -1, null or 0 and not as an error.
 */
#include "engine/anim/animator_controller.hpp"

namespace engine {

namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view n) const { return IndexByName(parameters, n); }
int AnimatorController::FindClip(std::string_view n) const { return IndexByName(clips, n); }
int AnimatorController::FindState(std::string_view n) const { return IndexByName(states, n); }

// An out-of-range state, -1 included, gives null. The pointer goes into clips, so it must not
// outlive the controller.
const AnimationClip* AnimatorController::ClipOf(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  int clip = states[state].clip;
  return clip >= 0 ? &clips[clip] : nullptr;
}

float AnimatorController::ClipLength(std::string_view clip) const {
  int i = FindClip(clip);
  return i >= 0 ? clips[i].length : 0.0f;
}

float AnimatorController::EventTime(std::string_view clip, std::string_view function) const {
  int i = FindClip(clip);
  if (i < 0) return -1.0f;
  const AnimationEvent* e = clips[i].FindEvent(function);
  return e ? e->time : -1.0f;
}

}  // namespace engine
