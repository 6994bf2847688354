#pragma once
// Audio clips for the mixer: a resource's bytes decoded by SDL2_mixer (WAV or OGG) into the
// open device's PCM format, so a clip knows its length and plays without conversion. A clip
// path "Audio/click" is tried as "Audio/click.wav", then ".ogg", then as given. Without an
// open mixer, WAV files still load through the engine's own reader.
#include "engine/audio/audio_library.hpp"

namespace engine {

class World;

AudioLibrary::ClipLoader MixerClipLoader(World& world);

// The desktop's sound for a world: the mixer backend (or silence where there is no device)
// and, with the mixer, its clip loader. True when sound is heard.
bool InstallSdlAudio(World& world);

}  // namespace engine
