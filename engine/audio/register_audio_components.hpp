#pragma once
// Template names of the audio components:
//   {"type": "AudioSource", "clip": "Sound/click", "loop": false, "volume": 1, "mute": false,
//    "pitch": 1, "playOnAwake": true, "spatialBlend": 0, "rolloffMode": "Logarithmic" | "Linear",
//    "minDistance": 1, "maxDistance": 500}
//   {"type": "AudioListener"}
// The clip is loaded by path through the world's AudioLibrary.
namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
