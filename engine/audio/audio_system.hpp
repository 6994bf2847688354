#pragma once
// The world's audio: the backend voices go to, the listener's master volume and pause, and the
// frame step that advances playback. It runs in the Input phase, before the frame's Updates,
// by the frame's real (unscaled) seconds: a clip started in one frame has played one frame's
// time when the next frame's Updates look at it, whatever the time scale.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"

namespace engine {

class World;
class NullAudioBackend;

class AudioSystem final : public FrameSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioBackend& backend() { return *backend_; }
  const AudioBackend& backend() const { return *backend_; }
  // The null backend when that is the one in use (as in tests), else null.
  NullAudioBackend* nullBackend();
  // Every source that plays is stopped first; null puts the null backend back.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // The listener's master volume (0..1), applied to every voice at once.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  // While paused no voice advances and no delay runs down; sources stay "playing".
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  void Tick(FramePhase phase) override;

 private:
  friend class AudioSource;
  void Track(AudioSource& source);
  void StartVoice(AudioSource& source, double offset);
  void StopEverySource();

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Handle<AudioSource>> sources_;  // delayed, playing or paused, in start order
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace engine
