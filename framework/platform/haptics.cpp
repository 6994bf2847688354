/*
 * Checks the preference before anything else, then hands the request to exactly one receiver: the
 * current application object, or the world's recorder when there is none.
 */
#include "framework/platform/haptics.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "framework/app/qj_application.hpp"

const char* TapticImpactTypeName(TapticImpactType strength) {
  switch (strength) {
    case TapticImpactType::Light: return "Light";
    case TapticImpactType::Medium: return "Medium";
    case TapticImpactType::Heavy: return "Heavy";
  }
  // Reached only by a value outside the three enumerators, such as one made by a cast; the name is
  // never null.
  return "Light";
}

void TapticImpact(engine::World& world, TapticImpactType strength) {
  if (world.prefs().GetInt("is_vibrate_on", 1) == 0) return;
  if (QJApplication* application = QJApplication::Current(world)) {
    application->TapticImpact(strength);
    return;
  }
  world.Get<engine::PlatformRecorder>().Record("TapticImpact", {TapticImpactTypeName(strength)});
}
