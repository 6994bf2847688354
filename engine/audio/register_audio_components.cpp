/*
 * Ties the audio components to their template names, with a load and a save function for
 * AudioSource and neither for AudioListener. LoadAudioSource calls a setter only for a field that
 * ReadField reports, so the others keep their values. SaveAudioSource writes the same keys, and a
 * new field needs a line in both.
 */
#include "engine/audio/register_audio_components.hpp"

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/json_fields.hpp"

namespace engine {

namespace {

// The play check stands last so that a sound starts with its fields already set, and isPlaying
// keeps a source that is already sounding from being started again.
void LoadAudioSource(AudioSource& s, const nlohmann::json& j) {
  if (std::string path; ReadField(j, "clip", path))
    s.SetClip(path.empty() ? nullptr : s.world().Get<AudioLibrary>().Load(path));
  // Shared by the reads below; each value is used only when its own ReadField succeeded, so
  // nothing left by an earlier field is applied.
  bool flag = false;
  float number = 0;
  if (ReadField(j, "loop", flag)) s.SetLoop(flag);
  if (ReadField(j, "volume", number)) s.SetVolume(number);
  if (ReadField(j, "mute", flag)) s.SetMute(flag);
  if (ReadField(j, "pitch", number)) s.SetPitch(number);
  if (ReadField(j, "playOnAwake", flag)) s.SetPlayOnAwake(flag);
  if (ReadField(j, "spatialBlend", number)) s.SetSpatialBlend(number);
  // Any string other than "Linear" selects Logarithmic.
  if (std::string mode; ReadField(j, "rolloffMode", mode))
    s.SetRolloffMode(mode == "Linear" ? AudioRolloff::Linear : AudioRolloff::Logarithmic);
  if (ReadField(j, "minDistance", number)) s.SetMinDistance(number);
  if (ReadField(j, "maxDistance", number)) s.SetMaxDistance(number);
  // Fields may arrive after the component woke on an active object; it plays as if it had
  // had them then.
  if (s.playOnAwake() && s.clip() && s.isActiveAndEnabled() && !s.isPlaying()) s.Play();
}

void SaveAudioSource(const AudioSource& s, nlohmann::json& j) {
  // No clip is saved as an empty path, which the loader turns back into no clip.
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
