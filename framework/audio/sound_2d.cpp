/*
 * Plays effects from a growing pool of audio sources and music from one separate source, all on
 * the Sound2D component's object. The static methods work on the active world's Sound2DState,
 * which holds the pool, the map from id to running effect, the music source and the cached mute
 * flags. Awake must have registered a component before a new source can be made. PlayEffect enters
 * an id in the map, and Update or a stop takes it out again while the source stays in the pool for
 * reuse.
 */
#include "framework/audio/sound_2d.hpp"

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_property.hpp"

namespace {

engine::World* ActiveWorld() { return engine::World::Active(); }

Sound2DState* State() {
  engine::World* world = ActiveWorld();
  return world ? &world->Get<Sound2DState>() : nullptr;
}

engine::AudioSource* NewSource(Sound2D& owner) {
  engine::AudioSource* source = owner.gameObject()->AddComponent<engine::AudioSource>();
  // Keeps a fresh source silent until it has been given its clip and settings.
  if (source) source->SetPlayOnAwake(false);
  return source;
}

// Null for an id that was never given out, was stopped, or was removed by Update after its sound
// ended.
engine::AudioSource* SourceOf(int id) {
  Sound2DState* state = State();
  if (!state) return nullptr;
  auto it = state->sAudioEffectSources.find(id);
  return it == state->sAudioEffectSources.end() ? nullptr : it->second.get();
}

// Reads the preference on the first question and answers from the cache after that, so later
// changes to it must go through StoreMute to be noticed. A stored 1 means muted, any other number
// not. Needs an active world, which the callers have checked.
bool ReadMute(bool& firstRead, bool& cached, const char* key) {
  if (firstRead) {
    firstRead = false;
    cached = ActiveWorld()->prefs().GetInt(key, 0) == 1;
  }
  return cached;
}

void StoreMute(bool& firstRead, bool& cached, const char* key, bool mute) {
  ActiveWorld()->prefs().SetInt(key, mute ? 1 : 0);
  // Marks the cache as loaded, so a setting made before the first question is not read again from
  // the preferences.
  firstRead = false;
  cached = mute;
}

}  // namespace

void Sound2D::Awake() {
  // The component that woke last is the one that new sources are attached to.
  world().Get<Sound2DState>()._instance = this;
  gameObject()->AddComponent<engine::AudioListener>();
}

void Sound2D::Update() {
  Sound2DState& state = world().Get<Sound2DState>();
  if (state.sAudioEffectSources.empty()) return;
  for (const auto& [id, source] : state.sAudioEffectSources)
    if (!source || !source->isPlaying()) mWaitRemoveList.push_back(id);
  for (int id : mWaitRemoveList) state.sAudioEffectSources.erase(id);
  mWaitRemoveList.clear();
}

int Sound2D::PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume) {
  Sound2DState* state = State();
  if (!state) return 0;
  Sound2D* owner = state->_instance.get();
  if (!owner) {
    ActiveWorld()->log().Error("Sound2D: no sound component, " + std::string(clipResName) + " not played");
    return 0;
  }
  // Counting up before use means that a counter at 0 gives 1 as the first id, which leaves 0 to
  // say that nothing was played.
  const int id = ++state->sAutomaticId;
  engine::AudioSource* source = nullptr;
  // Takes the first idle source and adds one only when none is free. Three overlapping effects
  // need three sources; a fourth that starts after one has ended reuses that one.
  for (const auto& pooled : state->sAudioEffectSourceBuffer)
    if (pooled && !pooled->isPlaying()) {
      source = pooled.get();
      break;
    }
  if (!source) {
    source = NewSource(*owner);
    if (!source) return id;
    state->sAudioEffectSourceBuffer.emplace_back(source);
  }
  state->sAudioEffectSources[id] = source;

  // A reused source still carries the previous effect's settings, so clip, loop, mute and volume
  // are all set again before it plays.
  source->SetClip(ActiveWorld()->Get<engine::AudioLibrary>().Load(clipResName));
  source->SetLoop(isLoop);
  source->SetMute(IsSoundEffectMute());
  source->SetVolume(volume);
  source->SetPlayOnAwake(false);
  if (delay > 0.0f) source->PlayDelayed(delay);
  else source->Play();
  return id;
}

void Sound2D::StopEffect(int id) {
  Sound2DState* state = State();
  if (!state) return;
  auto it = state->sAudioEffectSources.find(id);
  if (it == state->sAudioEffectSources.end()) return;
  if (engine::AudioSource* source = it->second.get()) source->Stop();
  state->sAudioEffectSources.erase(it);
}

void Sound2D::StopAllEffect() {
  Sound2DState* state = State();
  if (!state) return;
  // Music is not in this map, so it goes on playing.
  for (const auto& [id, source] : state->sAudioEffectSources)
    if (source) source->Stop();
  state->sAudioEffectSources.clear();
}

engine::AudioSource* Sound2D::QueryEffect(int id) { return SourceOf(id); }

bool Sound2D::IsEffectPlaying(int id) {
  engine::AudioSource* source = SourceOf(id);
  return source && source->isPlaying();
}

float Sound2D::GetEffectTime(int id) {
  engine::AudioSource* source = SourceOf(id);
  return source ? source->time() : 0.0f;
}

void Sound2D::PlayBackground(std::string_view clipResName, float volume, float fadeInDuration) {
  Sound2DState* state = State();
  if (!state) return;
  engine::AudioSource* source = state->sAudioBackgroundSource.get();
  if (!source) {
    Sound2D* owner = state->_instance.get();
    if (!owner) {
      ActiveWorld()->log().Error("Sound2D: no sound component, music " + std::string(clipResName) + " not played");
      return;
    }
    source = NewSource(*owner);
    if (!source) return;
    state->sAudioBackgroundSource = source;
  }
  // Asking for the music that is already playing changes nothing: it neither restarts nor takes
  // the new volume or fade. A stopped source passes this test and starts again.
  if (source->isPlaying() && state->sLastClipResName == clipResName) return;

  // Stored as a string of its own, since the view may not outlive the caller's text.
  state->sLastClipResName = std::string(clipResName);
  source->SetClip(ActiveWorld()->Get<engine::AudioLibrary>().Load(clipResName));
  source->SetLoop(true);
  source->SetMute(IsBackgroundMute());
  source->SetVolume(0.0f);
  // Ends an earlier fade on this source first; otherwise two fades would both write its volume.
  // The new one then rises from the 0 set above to the requested volume.
  ActiveWorld()->Get<engine::TweenManager>().Kill(source);
  engine::TweenProperty(source, &engine::AudioSource::volume, &engine::AudioSource::SetVolume, volume,
                        fadeInDuration);
  source->Play();
}

void Sound2D::StopBackground() {
  Sound2DState* state = State();
  if (!state) return;
  engine::AudioSource* source = state->sAudioBackgroundSource.get();
  if (!source || !source->isPlaying()) return;
  source->Stop();
  // Forgets the name, so lastClipResName() no longer reports music that has been stopped. The
  // source itself is kept for the next PlayBackground.
  state->sLastClipResName.clear();
}

bool Sound2D::IsSoundEffectMute() {
  Sound2DState* state = State();
  // Without a world the answer is not muted, and the preferences are not touched.
  return state && ReadMute(state->sFirstReadSoundEffectMute, state->sIsSoundEffectMute, kSoundEffectMuteKey);
}

void Sound2D::SetIsSoundEffectMute(bool mute) {
  Sound2DState* state = State();
  if (!state) return;
  StoreMute(state->sFirstReadSoundEffectMute, state->sIsSoundEffectMute, kSoundEffectMuteKey, mute);
  // Goes through the whole pool rather than the running effects, so idle sources carry the new
  // setting as well.
  for (const auto& source : state->sAudioEffectSourceBuffer)
    if (source) source->SetMute(mute);
}

bool Sound2D::IsBackgroundMute() {
  Sound2DState* state = State();
  return state && ReadMute(state->sFirstReadBackgroundMute, state->sIsBackgroundMute, kBackgroundMuteKey);
}

void Sound2D::SetIsBackgroundMute(bool mute) {
  Sound2DState* state = State();
  if (!state) return;
  StoreMute(state->sFirstReadBackgroundMute, state->sIsBackgroundMute, kBackgroundMuteKey, mute);
  if (engine::AudioSource* source = state->sAudioBackgroundSource.get()) source->SetMute(mute);
}

engine::AudioSource* Sound2D::backgroundSource() {
  Sound2DState* state = State();
  return state ? state->sAudioBackgroundSource.get() : nullptr;
}

const std::string& Sound2D::lastClipResName() {
  // Gives the returned reference something lasting to point at when there is no world. Otherwise
  // it refers to the live state and changes with the next PlayBackground or StopBackground.
  static const std::string kNone;
  Sound2DState* state = State();
  return state ? state->sLastClipResName : kNone;
}

int Sound2D::poolSize() {
  Sound2DState* state = State();
  // Counts pooled effect sources, playing or idle; the music source is not among them.
  return state ? static_cast<int>(state->sAudioEffectSourceBuffer.size()) : 0;
}
