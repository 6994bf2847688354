#pragma once
// Vibration for the game's press feedback and hits.
//
// Nothing while vibration is switched off (the preference "is_vibrate_on", read with default
// 1, is 0). Otherwise the call goes to the platform facade (the world's application object),
// whose desktop implementation records {"TapticImpact", {"Light"|"Medium"|"Heavy"}} in the
// world's PlatformRecorder; a world without an application object records the same itself.
namespace engine {
class World;
}

enum class TapticImpactType { Light = 0, Medium = 1, Heavy = 2 };

const char* TapticImpactTypeName(TapticImpactType strength);

void TapticImpact(engine::World& world, TapticImpactType strength);
