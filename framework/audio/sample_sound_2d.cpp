/*
 * Plays sounds by key, with the resolvers and the key-to-id maps held in the active world's
 * SampleSound2DState, so another world starts with its own. A play call notes the key, resolves
 * it, hands the result to Sound2D or Sound3D and stores the id that comes back. Later stops and
 * questions turn the key into that id and pass it on. The resolvers must be installed before the
 * first play, and into the world that is active then.
 */
#include "framework/audio/sample_sound_2d.hpp"

#include <utility>

#include "data/config/sound_template.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sound_2d.hpp"
#include "framework/audio/sound_3d.hpp"

namespace {

// Null when no world is active; the callers then do nothing.
SampleSound2DState* State() {
  engine::World* world = engine::World::Active();
  return world ? &world->Get<SampleSound2DState>() : nullptr;
}

// Does not check for a world, so call it only after State() has returned one.
engine::Log& GameLog() { return engine::World::Active()->log(); }

// The key's id, or null when the key was never played (or was forgotten).
const int* IdOf(const std::string& key) {
  SampleSound2DState* state = State();
  if (!state) return nullptr;
  auto it = state->sSoundKeys.find(key);
  // Points at the id inside the map, so it holds until the key is erased. An id of 0 still gives a
  // pointer, not null.
  return it == state->sSoundKeys.end() ? nullptr : &it->second;
}

// The defaults stand for whatever a resolver leaves unwritten: no loop, no delay, full volume.
struct Resolved {
  std::string clipResName;
  bool isLoop = false;
  float delay = 0;
  float volume = 1;
};

// Through the full resolver: false, logged, when there is none or it does not know the key.
bool Resolve(SampleSound2DState& state, const std::string& key, Resolved& out) {
  if (!state.OnKey2Audio) {
    GameLog().Error(SampleSound2D::kNoResolver);
    return false;
  }
  if (!state.OnKey2Audio(key, out.clipResName, out.isLoop, out.delay, out.volume)) {
    GameLog().Warning(SampleSound2D::kMissingKey + key);
    return false;
  }
  return true;
}

}  // namespace

void SampleSound2D::SetOnKey2Audio(EventKey2AudioInfo resolver) {
  if (SampleSound2DState* state = State()) state->OnKey2Audio = std::move(resolver);
}

void SampleSound2D::SetOnKey2AudioNoParam(EventKey2AudioInfoNoParam resolver) {
  if (SampleSound2DState* state = State()) state->OnKey2AudioNoParam = std::move(resolver);
}

void SampleSound2D::PlayEffect(const std::string& key) {
  SampleSound2DState* state = State();
  if (!state) return;
  // Adds a new key under id 0 but leaves a known one alone. If a key last played as id 7 now fails
  // below, it still refers to 7.
  state->sSoundKeys.try_emplace(key, 0);
  // The table is asked before the resolver, so an unknown key gives the warning even when no
  // resolver is installed.
  if (!SoundTemplate::Tem(key)) {
    GameLog().Warning(kMissingKey + key);
    return;
  }
  Resolved sound;
  if (!Resolve(*state, key, sound)) return;
  const int id = Sound2D::PlayEffect(sound.clipResName, sound.isLoop, sound.delay, sound.volume);
  // Replaces the earlier id. If a key plays as 4 and, while that sounds, again as 5,
  // StopEffect(key) stops 5 and 4 plays on.
  state->sSoundKeys[key] = id;
}

// Needs just the path resolver and does not look in the sound table itself.
void SampleSound2D::PlayEffect(const std::string& key, bool isLoop, float delay, float volume) {
  SampleSound2DState* state = State();
  if (!state) return;
  state->sSoundKeys.try_emplace(key, 0);
  if (!state->OnKey2AudioNoParam) {
    GameLog().Error(kNoResolver);
    return;
  }
  std::string clipResName;
  if (!state->OnKey2AudioNoParam(key, clipResName)) {
    GameLog().Warning(kMissingKey + key);
    return;
  }
  const int id = Sound2D::PlayEffect(clipResName, isLoop, delay, volume);
  state->sSoundKeys[key] = id;
}

void SampleSound2D::PlayBackground(const std::string& key, float fadeInDuration) {
  SampleSound2DState* state = State();
  if (!state) return;
  Resolved sound;
  if (!Resolve(*state, key, sound)) return;
  Sound2D::PlayBackground(sound.clipResName, sound.volume, fadeInDuration);
}

void SampleSound2D::StopBackground() { Sound2D::StopBackground(); }

void SampleSound2D::Play3DEffect(engine::GameObject* object, const std::string& key) {
  SampleSound2DState* state = State();
  if (!state) return;
  // Positional ids have their own map, so the key's 2D id stays untouched; the stop and query
  // methods below read the 2D map.
  state->s3DSoundKeys.try_emplace(key, 0);
  if (!SoundTemplate::Tem(key)) {
    GameLog().Error(kMissing3DKey + key);
    return;
  }
  Resolved sound;
  if (!Resolve(*state, key, sound)) return;
  const int id = Sound3D::PlayEffect(object, sound.clipResName, sound.isLoop, sound.delay, sound.volume);
  state->s3DSoundKeys[key] = id;
}

void SampleSound2D::StopEffect(const std::string& key) {
  SampleSound2DState* state = State();
  if (!state) return;
  auto it = state->sSoundKeys.find(key);
  if (it == state->sSoundKeys.end()) return;
  // A key that never got a sound passes 0 here, for which Sound2D finds no effect; the key is
  // forgotten all the same.
  Sound2D::StopEffect(it->second);
  state->sSoundKeys.erase(it);
}

void SampleSound2D::StopAllEffect() {
  Sound2D::StopAllEffect();
  if (SampleSound2DState* state = State()) state->sSoundKeys.clear();
}

bool SampleSound2D::IsEffectPlaying(const std::string& key) {
  const int* id = IdOf(key);
  // A key outlives its sound: once the effect has ended its id is still stored here, and the
  // answer is false.
  return id && Sound2D::IsEffectPlaying(*id);
}

float SampleSound2D::GetEffectTime(const std::string& key) {
  const int* id = IdOf(key);
  // Zero can mean an unknown key, a finished effect or one that is just starting.
  return id ? Sound2D::GetEffectTime(*id) : 0.0f;
}

engine::AudioSource* SampleSound2D::QueryEffect(const std::string& key) {
  const int* id = IdOf(key);
  return id ? Sound2D::QueryEffect(*id) : nullptr;
}

int SampleSound2D::EffectId(const std::string& key) {
  const int* id = IdOf(key);
  return id ? *id : 0;
}

bool SampleSound2D::IsSoundEffectMute() { return Sound2D::IsSoundEffectMute(); }
void SampleSound2D::SetIsSoundEffectMute(bool mute) { Sound2D::SetIsSoundEffectMute(mute); }
bool SampleSound2D::IsBackgroundMute() { return Sound2D::IsBackgroundMute(); }
void SampleSound2D::SetIsBackgroundMute(bool mute) { Sound2D::SetIsBackgroundMute(mute); }
