#pragma once
// Interface sounds by key ("click").
//
// Stand-in until sound by key arrives: its PlayEffect replaces this body (the sound table
// gives the clip, volume and delay, and the mute switch applies). For now the key names the
// clip "Audio/UI/" + key, played at full volume through one shared 2D audio source that lives
// on an object persisting across scene loads, made on first use.
#include <string_view>

namespace engine {
class World;
class AudioSource;
}  // namespace engine

void PlayUiSound(engine::World& world, std::string_view key);

// The shared source (made when missing); null only if it could not be made.
engine::AudioSource* UiSoundSource(engine::World& world);
