#pragma once
// A log of the sounds that began, for tests: `world.Get<AudioRecorder>()` switches it on for
// that world (the audio system writes to it only when it exists). A delayed play is recorded
// when its delay ends, with the real time its playback began.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlayedSound {
  std::string clipPath;
  float volume = 1;  // the source's own volume, before the listener's and mute
  bool loop = false;
  bool mute = false;
  float pitch = 1;
  double startTime = 0;  // real seconds since start-up
  int sourceId = 0;      // instance id of the audio source
};

class AudioRecorder {
 public:
  void Add(PlayedSound sound) { played_.push_back(std::move(sound)); }
  const std::vector<PlayedSound>& played() const { return played_; }
  int Count(std::string_view clipPath) const {
    int n = 0;
    for (const auto& p : played_) n += p.clipPath == clipPath ? 1 : 0;
    return n;
  }
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_;
};

}  // namespace engine
