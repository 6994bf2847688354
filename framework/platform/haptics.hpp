#pragma once
// Vibration for the game's press feedback and hits.
//
// Stand-in until the platform facade arrives: its TapticImpact replaces this body, keeping the
// switch rule. For now a call that would vibrate is recorded in the world's PlatformRecorder
// as {"TapticImpact", {"Light"|"Medium"|"Heavy"}}.
namespace engine {
class World;
}

enum class TapticImpactType { Light = 0, Medium = 1, Heavy = 2 };

const char* TapticImpactTypeName(TapticImpactType strength);

// Nothing while vibration is switched off (the preference "is_vibrate_on", read with default
// 1, is 0).
void TapticImpact(engine::World& world, TapticImpactType strength);
