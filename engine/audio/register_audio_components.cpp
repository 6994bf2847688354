#include "engine/audio/register_audio_components.hpp"

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

namespace {

void LoadAudioSource(AudioSource& s, const nlohmann::json& j) {
  if (auto it = j.find("clip"); it != j.end() && it->is_string()) {
    const std::string& path = it->get_ref<const std::string&>();
    s.SetClip(path.empty() ? nullptr : s.world().Get<AudioLibrary>().Load(path));
  }
  if (auto it = j.find("loop"); it != j.end() && it->is_boolean()) s.SetLoop(it->get<bool>());
  if (auto it = j.find("volume"); it != j.end() && it->is_number()) s.SetVolume(it->get<float>());
  if (auto it = j.find("mute"); it != j.end() && it->is_boolean()) s.SetMute(it->get<bool>());
  if (auto it = j.find("pitch"); it != j.end() && it->is_number()) s.SetPitch(it->get<float>());
  if (auto it = j.find("playOnAwake"); it != j.end() && it->is_boolean()) s.SetPlayOnAwake(it->get<bool>());
  if (auto it = j.find("spatialBlend"); it != j.end() && it->is_number()) s.SetSpatialBlend(it->get<float>());
  if (auto it = j.find("rolloffMode"); it != j.end() && it->is_string())
    s.SetRolloffMode(it->get<std::string>() == "Linear" ? AudioRolloff::Linear : AudioRolloff::Logarithmic);
  if (auto it = j.find("minDistance"); it != j.end() && it->is_number()) s.SetMinDistance(it->get<float>());
  if (auto it = j.find("maxDistance"); it != j.end() && it->is_number()) s.SetMaxDistance(it->get<float>());
  // Fields may arrive after the component woke on an active object; it plays as if it had
  // had them then.
  if (s.playOnAwake() && s.clip() && s.isActiveAndEnabled() && !s.isPlaying()) s.Play();
}

void SaveAudioSource(const AudioSource& s, nlohmann::json& j) {
  j["clip"] = s.clip() ? s.clip()->path : std::string();
  j["loop"] = s.loop();
  j["volume"] = s.volume();
  j["mute"] = s.mute();
  j["pitch"] = s.pitch();
  j["playOnAwake"] = s.playOnAwake();
  j["spatialBlend"] = s.spatialBlend();
  j["rolloffMode"] = s.rolloffMode() == AudioRolloff::Linear ? "Linear" : "Logarithmic";
  j["minDistance"] = s.minDistance();
  j["maxDistance"] = s.maxDistance();
}

}  // namespace

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource", LoadAudioSource, SaveAudioSource);
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
