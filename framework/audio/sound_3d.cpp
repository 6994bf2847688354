/*
 * Plays effects on temporary holder objects and tracks each one's source by id in the active
 * world's Sound3DState. PlayEffect files a source there, the query and stop calls find it by that
 * id, and Update removes those that have finished. The static calls need an active world but not a
 * Sound3D component; without one, an effect that ends by itself stays filed until it is stopped.
 */
#include "framework/audio/sound_3d.hpp"

#include <string>

#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sound_2d.hpp"

namespace {

// Null when no world is active; the static calls below then do nothing or answer 0, false or null.
Sound3DState* State() {
  engine::World* world = engine::World::Active();
  return world ? &world->Get<Sound3DState>() : nullptr;
}

// Null covers three cases alike: no active world, an unknown id, and an entry whose source is
// gone.
engine::AudioSource* SourceOf(int id) {
  Sound3DState* state = State();
  if (!state) return nullptr;
  auto it = state->sAudioEffectSources.find(id);
  return it == state->sAudioEffectSources.end() ? nullptr : it->second.get();
}

void StopAndRemove(engine::AudioSource* source) {
  if (!source) return;
  source->Stop();
  source->world().Destroy(source->gameObject());
}

}  // namespace

void Sound3D::Awake() { world().Get<Sound3DState>()._instance = this; }

void Sound3D::Update() {
  Sound3DState& state = world().Get<Sound3DState>();
  if (state.sAudioEffectSources.empty()) return;
  // Finished ids are only collected here, because erasing inside this loop would invalidate the
  // iterator it stands on.
  for (const auto& [id, source] : state.sAudioEffectSources)
    if (!source || !source->isPlaying()) mWaitRemoveList.push_back(id);
  for (int id : mWaitRemoveList) {
    auto it = state.sAudioEffectSources.find(id);
    // The source may already be destroyed, leaving an empty handle; then only the map entry has to
    // go.
    if (engine::AudioSource* source = it->second.get()) world().Destroy(source->gameObject());
    state.sAudioEffectSources.erase(it);
  }
  mWaitRemoveList.clear();
}

int Sound3D::PlayEffect(engine::GameObject* object, std::string_view clipResName, bool isLoop, float delay,
                        float volume) {
  Sound3DState* state = State();
  if (!state) return 0;
  engine::World& world = *engine::World::Active();
  if (!object || !object->alive()) {
    world.log().Error("Sound3D: no object to play " + std::string(clipResName) + " at");
    return 0;
  }
  // Incremented before use, so the first effect gets 1 and 0 can mean failure.
  const int id = ++state->sAutomaticId;
  engine::GameObject* holder = world.CreateGameObject("Sound3D_" + std::string(clipResName));
  // The position is copied once and the holder is not parented here, so the sound does not follow
  // the object afterwards.
  holder->transform()->SetPosition(object->transform()->position());
  auto* source = holder->AddComponent<engine::AudioSource>();
  state->sAudioEffectSources[id] = source;
  source->SetClip(world.Get<engine::AudioLibrary>().Load(clipResName));
  source->SetLoop(isLoop);
  source->SetMute(Sound2D::IsSoundEffectMute());
  source->SetVolume(volume);
  source->SetSpatialBlend(1.0f);
  source->SetRolloffMode(engine::AudioRolloff::Logarithmic);
  source->SetMinDistance(5.0f);
  source->SetPlayOnAwake(true);
  if (delay > 0.0f) source->PlayDelayed(delay);
  else source->Play();
  return id;
}

void Sound3D::StopEffect(int id) {
  Sound3DState* state = State();
  if (!state) return;
  auto it = state->sAudioEffectSources.find(id);
  if (it == state->sAudioEffectSources.end()) return;
  StopAndRemove(it->second.get());
  state->sAudioEffectSources.erase(it);
}

void Sound3D::StopAllEffect() {
  Sound3DState* state = State();
  if (!state) return;
  for (const auto& [id, source] : state->sAudioEffectSources) StopAndRemove(source.get());
  state->sAudioEffectSources.clear();
}

engine::AudioSource* Sound3D::QueryEffect(int id) { return SourceOf(id); }

bool Sound3D::IsEffectPlaying(int id) {
  engine::AudioSource* source = SourceOf(id);
  return source && source->isPlaying();
}

float Sound3D::GetEffectTime(int id) {
  engine::AudioSource* source = SourceOf(id);
  return source ? source->time() : 0.0f;
}

void Sound3D::SetAudioListener(engine::GameObject* object) {
  Sound3DState* state = State();
  if (!state || !object || !object->alive()) return;
  engine::World& world = *engine::World::Active();
  if (engine::GameObject* application = world.Find("__qjapplication__"))
    if (auto* listener = application->GetComponent<engine::AudioListener>()) world.Destroy(listener);
  if (engine::AudioListener* earlier = state->_listener.get()) world.Destroy(earlier);
  // Kept so that the next call can remove this listener before adding its own.
  state->_listener = object->AddComponent<engine::AudioListener>();
}
