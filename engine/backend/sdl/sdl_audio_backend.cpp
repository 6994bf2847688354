/*
 * Plays the engine's voices on SDL_mixer channels, on top of a silent backend that keeps each
 * voice's timeline. Play asks the base for a voice, converts the clip to the device's format once
 * and caches it in chunks_, then starts a channel; heard_ maps the voice to its channel and
 * channelVoice_ maps back. The other calls go to the base first and then to the channel, if the
 * voice has one. Update drops voices whose timeline has ended, and cached chunks go once their
 * clip is gone. Where no device opens, the plain silent backend is returned instead.
 */
#include "engine/backend/sdl/sdl_audio_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/log.hpp"

namespace engine {

namespace {

// Scales to the mixer's 0 to 128: 0.5 gives 64, while 1.5 gives 192 and is clamped to 128.
int MixVolume(float volume) { return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

// 8-bit samples are read as unsigned; any other depth is taken as signed 16-bit little-endian.
SDL_AudioFormat ClipFormat(const AudioClip& clip) { return clip.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB; }

// A variable set to an empty string counts as not set.
bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// With no sound server and no sound card, SDL ends up asking ALSA, which prints a page of
// errors before failing. Said once here instead. A driver named in SDL_AUDIODRIVER is tried.
bool NothingToPlayOn() {
  namespace fs = std::filesystem;
  // Passing an error code keeps a missing folder from throwing: exists answers false, and the
  // /dev/snd loop has nothing to visit.
  std::error_code e;
  if (Set("SDL_AUDIODRIVER") || Set("PULSE_SERVER")) return false;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
    if (fs::exists(fs::path(run) / "pulse" / "native", e) || fs::exists(fs::path(run) / "pipewire-0", e)) return false;
  for (const fs::directory_entry& d : fs::directory_iterator("/dev/snd", e))
    if (d.path().filename().string().rfind("pcm", 0) == 0) return false;
  return true;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open(Log& log) {
  if (NothingToPlayOn()) {
    log.EngineWarning("no audio device (no sound card or sound server); the game runs silent");
    return std::make_unique<NullAudioBackend>();
  }
  auto runtime = std::make_unique<SdlRuntime>(SDL_INIT_AUDIO, false, false);
  if (!runtime->ok()) {
    log.EngineWarning("no audio device (" + runtime->error() + "); the game runs silent");
    return std::make_unique<NullAudioBackend>();
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16LSB, 2, 1024) != 0) {
    log.EngineWarning(std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
    return std::make_unique<NullAudioBackend>();
  }
  Mix_Init(MIX_INIT_OGG);
  return std::unique_ptr<AudioBackend>(new SdlAudioBackend(std::move(runtime)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<SdlRuntime> runtime) : runtime_(std::move(runtime)) {
  // The device may have settled on another rate or channel count than was asked for; clip
  // conversion and start offsets use these actual values.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  // Sized by the count the mixer really allocated, so a channel number serves as the index.
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), kNoVoice);
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels stop before any sample memory goes. Partial chunks point into the cached chunks'
  // samples, so they are freed first, and the mixer closes before the runtime member is destroyed.
  Mix_HaltChannel(-1);
  for (auto& [voice, h] : heard_)
    if (h.partial) Mix_FreeChunk(h.partial);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipRef& clip) {
  if (!clip->hasSamples() || clip->channels <= 0 || clip->frequency <= 0) return nullptr;
  auto it = chunks_.find(clip.get());
  // The cache is keyed by address, so a hit counts only while the clip it was made from is still
  // alive.
  if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
  if (it != chunks_.end()) {  // an old clip's address came back for a new clip
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, ClipFormat(*clip), static_cast<Uint8>(clip->channels), clip->frequency, format_,
                                static_cast<Uint8>(channels_), frequency_);
  if (built < 0) return nullptr;
  Chunk c;
  c.clip = clip;
  // SDL converts in place and needs room for its largest intermediate size, len * len_mult.
  c.samples.resize(clip->samples.size() * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(c.samples.data(), clip->samples.data(), clip->samples.size());
  size_t length = clip->samples.size();
  // 1 means a conversion is needed, 0 that the formats already match and the copied bytes serve as
  // they are. From 8-bit mono at 22050 Hz to 16-bit stereo at 44100 Hz, 1000 bytes become about
  // 8000.
  if (built == 1) {
    cvt.buf = c.samples.data();
    cvt.len = static_cast<int>(clip->samples.size());
    if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    length = static_cast<size_t>(cvt.len_cvt);
  }
  c.samples.resize(length);
  // The mixer chunk points at these samples without copying, so it is made after the last resize.
  // Moving the vector into the map below keeps its buffer, and with it the pointer, valid.
  c.chunk = Mix_QuickLoad_RAW(c.samples.data(), static_cast<Uint32>(c.samples.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

VoiceId SdlAudioBackend::Play(const AudioClipRef& clip, const VoiceStart& start) {
  // The base hands out the voice and its timeline first, so the early returns below still give the
  // caller a voice that runs its course unheard.
  VoiceId voice = NullAudioBackend::Play(clip, start);
  if (voice == kNoVoice) return voice;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return voice;  // a clip known by its length only: heard by nobody
  Heard h;
  Mix_Chunk* playing = chunk;
  if (start.offset > 0 && !start.loop) {
    int frameBytes = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
    // Whole frames first, then bytes, so the start never falls inside a sample or swaps left and
    // right. At 44100 Hz, 16-bit stereo, 0.5 s skips 22050 * 4 = 88200 bytes.
    Uint32 skip = static_cast<Uint32>(start.offset * frequency_) * static_cast<Uint32>(frameBytes);
    if (skip >= chunk->alen) return voice;
    h.partial = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    if (h.partial) playing = h.partial;
  }
  h.channel = Mix_PlayChannel(-1, playing, start.loop ? -1 : 0);
  if (h.channel < 0) {  // every channel busy: the voice keeps its timeline, unheard
    if (h.partial) Mix_FreeChunk(h.partial);
    return voice;
  }
  // The mixer keeps volume per channel, so without this the voice would inherit the level of the
  // channel's last user.
  Mix_Volume(h.channel, MixVolume(start.volume));
  // A voice started while everything is paused waits with the rest.
  if (allPaused()) Mix_Pause(h.channel);
  // The channel was free, so whoever had it before has finished: forget them.
  if (static_cast<size_t>(h.channel) < channelVoice_.size()) {
    // No halt here: the channel already plays the new voice, and halting would cut that off.
    if (VoiceId before = channelVoice_[static_cast<size_t>(h.channel)]; before != kNoVoice) Forget(before, false);
    channelVoice_[static_cast<size_t>(h.channel)] = voice;
  }
  heard_[voice] = h;
  return voice;
}

void SdlAudioBackend::Forget(VoiceId voice, bool halt) {
  auto it = heard_.find(voice);
  if (it == heard_.end()) return;
  // Copied because erasing the entry invalidates the iterator.
  Heard h = it->second;
  heard_.erase(it);
  // Halts only while the channel still belongs to this voice, and before the partial chunk it may
  // be playing is freed.
  if (halt && static_cast<size_t>(h.channel) < channelVoice_.size() &&
      channelVoice_[static_cast<size_t>(h.channel)] == voice)
    Mix_HaltChannel(h.channel);
  if (static_cast<size_t>(h.channel) < channelVoice_.size() && channelVoice_[static_cast<size_t>(h.channel)] == voice)
    channelVoice_[static_cast<size_t>(h.channel)] = kNoVoice;
  if (h.partial) Mix_FreeChunk(h.partial);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  NullAudioBackend::Stop(voice);
  Forget(voice, true);
}

void SdlAudioBackend::StopAll() {
  NullAudioBackend::StopAll();
  // Collected first, because Forget erases from heard_ and would upset a loop over it.
  std::vector<VoiceId> all;
  for (const auto& [voice, h] : heard_) all.push_back(voice);
  for (VoiceId v : all) Forget(v, true);
  DropDeadChunks();
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  NullAudioBackend::SetVolume(voice, volume);
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  NullAudioBackend::SetPaused(voice, paused);
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  // Resuming one voice during a global pause leaves its channel paused; SetAllPaused(false)
  // resumes it later.
  if (paused || allPaused())
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void SdlAudioBackend::SetAllPaused(bool paused) {
  NullAudioBackend::SetAllPaused(paused);
  for (const auto& [voice, h] : heard_) {
    const Voice* v = Find(voice);
    // Lifting the global pause leaves voices that were paused on their own still paused.
    if (paused || (v && v->paused))
      Mix_Pause(h.channel);
    else
      Mix_Resume(h.channel);
  }
}

void SdlAudioBackend::Update(double seconds) {
  NullAudioBackend::Update(seconds);
  std::vector<VoiceId> ended;
  for (const auto& [voice, h] : heard_)
    if (!IsPlaying(voice)) ended.push_back(voice);
  // The timeline decides the end, so a channel still sounding at that point is halted.
  for (VoiceId v : ended) Forget(v, true);
  if (!ended.empty()) DropDeadChunks();
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  auto it = heard_.find(voice);
  return it == heard_.end() ? -1 : it->second.channel;
}

void SdlAudioBackend::DropDeadChunks() {
  // A clip nobody holds any more can go, once no channel plays it.
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool inUse = false;
    // Goes through heard voices rather than channels, as Mix_GetChunk can still name the last
    // chunk of a channel that has stopped.
    for (const auto& [voice, h] : heard_)
      if (h.channel >= 0 && Mix_GetChunk(h.channel) == it->second.chunk) inUse = true;
    if (it->second.clip.expired() && !inUse) {
      // The mixer's chunk goes before the entry, whose erasure releases the samples it points at.
      Mix_FreeChunk(it->second.chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
