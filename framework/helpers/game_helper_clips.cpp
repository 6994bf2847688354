// What the actors' animation wrapper asks of their animators: clip lengths and event times.
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "framework/helpers/game_helper.hpp"

float GameHelper::GetAnimatorClipLength(const engine::Animator* animator, std::string_view clipName) {
  // 0 also stands for a clip that was not found, so a caller cannot tell it from a clip of length
  // 0.
  if (!animator || clipName.empty()) return 0;
  const engine::AnimatorController* controller = animator->controller();
  if (!controller) return 0;
  for (const engine::AnimationClip& clip : controller->clips)
    if (clip.name == clipName) return clip.length;
  return 0;
}

float GameHelper::GetAnimatorClipEventTime(const engine::Animator* animator, std::string_view clipName,
                                           std::string_view functionName) {
  if (!animator || clipName.empty()) return -1;
  const engine::AnimatorController* controller = animator->controller();
  if (!controller) return -1;
  // A controller without clips answers 0, while one whose clips do not match falls through to -1.
  if (controller->clips.empty()) return 0;
  for (const engine::AnimationClip& clip : controller->clips) {
    // Clips can share a name, and the search goes on through all of them: if the first has no such
    // event, a later one may supply it. Within a clip the first match in stored order wins, even
    // if another has an earlier time.
    if (clip.name != clipName) continue;
    for (const engine::AnimationEvent& event : clip.events)
      if (event.function == functionName) return event.time;
  }
  return -1;
}
