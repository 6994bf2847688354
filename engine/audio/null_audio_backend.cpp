/*
 * Keeps a map of voices whose positions move only when Update is called, so playback can be
 * followed with no sound device. Play adds an entry and returns its id; the setters change that
 * entry and do nothing once the id is gone. Update advances, wraps or erases voices, and a voice
 * counts as playing for as long as its entry exists.
 */
#include "engine/audio/null_audio_backend.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times summed in double land a hair short of a clip's length; that hair is the end.
constexpr double kEndSlack = 1e-6;
}  // namespace

VoiceId NullAudioBackend::Play(const AudioClipRef& clip, const VoiceStart& start) {
  if (!clip) return kNoVoice;
  VoiceId id = nextId_++;
  // If the counter comes round to kNoVoice it restarts at 1, so that value is not handed out as a
  // voice.
  if (nextId_ == kNoVoice) nextId_ = 1;
  Voice v;
  v.clip = clip;
  v.volume = start.volume;
  v.pitch = std::max(start.pitch, 0.0f);
  v.loop = start.loop;
  v.elapsed = std::max(start.offset, 0.0);
  voices_[id] = std::move(v);
  return id;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }
void NullAudioBackend::StopAll() { voices_.clear(); }

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = FindMutable(voice)) v->volume = volume;
}
void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = FindMutable(voice)) v->pitch = std::max(pitch, 0.0f);
}
void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = FindMutable(voice)) v->loop = loop;
}
void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void NullAudioBackend::Update(double seconds) {
  // Written as a negated test so that NaN is turned away too; added to elapsed, it would stay
  // there.
  if (allPaused_ || !(seconds > 0.0)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused) v.elapsed += seconds * v.pitch;
    double length = v.clip->length;
    if (v.loop) {
      // Zero length is left out because the wrap divides by it. With length 2 and elapsed 5, floor
      // gives 2 and the position becomes 1. At 1.9999995 the slack makes floor give 1, and the
      // tiny negative remainder is raised to 0.
      if (length > 0.0 && v.elapsed >= length - kEndSlack)
        v.elapsed = std::max(v.elapsed - length * std::floor((v.elapsed + kEndSlack) / length), 0.0);
    } else if (v.elapsed >= length - kEndSlack) {
      // Paused voices reach this test too, so one started past its end is dropped as well.
      it = voices_.erase(it);
      continue;
    }
    ++it;
  }
}

double NullAudioBackend::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0.0;
  return std::clamp(v->elapsed, 0.0, static_cast<double>(v->clip->length));
}

}  // namespace engine
