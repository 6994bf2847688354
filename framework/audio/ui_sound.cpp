/*
 * Plays interface clips through one source per world, which UiSoundSource makes on demand and
 * PlayUiSound reuses for each key.
 */
#include "framework/audio/ui_sound.hpp"

#include <string>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace {

struct UiSoundState {
  engine::Handle<engine::AudioSource> source;
};

}  // namespace

engine::AudioSource* UiSoundSource(engine::World& world) {
  UiSoundState& state = world.Get<UiSoundState>();
  // The handle comes back empty if the source was destroyed, and a new one is then made below.
  if (engine::AudioSource* source = state.source.get()) return source;
  engine::GameObject* object = world.CreateGameObject("UiSound2D");
  world.DontDestroyOnLoad(object);
  engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
  if (!source) return nullptr;
  source->SetPlayOnAwake(false);
  source->SetSpatialBlend(0);
  state.source = source;
  return source;
}

void PlayUiSound(engine::World& world, std::string_view key) {
  const std::string path = "Audio/UI/" + std::string(key);
  // Loaded before the source is asked for, so a key without a clip creates no object.
  engine::AudioClipRef clip = world.Get<engine::AudioLibrary>().Load(path);
  if (!clip) return;  // the library has logged the missing clip
  engine::AudioSource* source = UiSoundSource(world);
  if (!source) return;
  source->SetClip(clip);
  source->Play();
}
