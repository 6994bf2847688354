#pragma once
// The 2D sound player on the application object: effects on a pool of reused sources under
// ids that only grow, and one looping music source with a fade-in. The two mute switches
// live in the preference store ("IsSoundEffectMute", "IsBackgroundMute": 1 = muted) and
// apply at once to the sources there are.
//
// The state is the game's "static" state, kept per world (Sound2DState), so the operations
// are static and reach the active world. The component supplies the creation step (it
// becomes the instance and adds the scene's audio listener to its object) and the frame
// step (ids whose source stopped are forgotten; their sources are free for reuse already).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class Sound2D;

struct Sound2DState {
  engine::Handle<Sound2D> _instance;
  bool sFirstReadSoundEffectMute = true;
  bool sIsSoundEffectMute = false;
  bool sFirstReadBackgroundMute = true;
  bool sIsBackgroundMute = false;
  engine::Handle<engine::AudioSource> sAudioBackgroundSource;
  std::string sLastClipResName;
  std::map<int, engine::Handle<engine::AudioSource>> sAudioEffectSources;
  std::vector<engine::Handle<engine::AudioSource>> sAudioEffectSourceBuffer;  // every effect source made
  int sAutomaticId = 0;
};

class Sound2D : public engine::Component {
 public:
  static constexpr const char* kSoundEffectMuteKey = "IsSoundEffectMute";
  static constexpr const char* kBackgroundMuteKey = "IsBackgroundMute";

  // Starts an effect on the first pooled source that is not playing (a new one when all
  // are) and returns its id; 0, with an error line, while no Sound2D exists. A path without
  // a clip plays nothing, silently (the clip library reports the miss).
  static int PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume);
  static int PlayEffect(std::string_view clipResName) { return PlayEffect(clipResName, false, 0.0f, 1.0f); }
  static int PlayEffect(std::string_view clipResName, float delay) {
    return PlayEffect(clipResName, false, delay, 1.0f);
  }
  static void StopEffect(int id);
  // Every effect under an id; the music goes on.
  static void StopAllEffect();
  static engine::AudioSource* QueryEffect(int id);
  static bool IsEffectPlaying(int id);
  static float GetEffectTime(int id);

  // Loops the clip, fading in from 0 to `volume` over the seconds given. The clip already
  // playing is left alone (no restart, no new fade); another one replaces it at once.
  static void PlayBackground(std::string_view clipResName, float volume, float fadeInDuration);
  // Only when the music plays: stops it and forgets its clip.
  static void StopBackground();

  static bool IsSoundEffectMute();
  static void SetIsSoundEffectMute(bool mute);
  static bool IsBackgroundMute();
  static void SetIsBackgroundMute(bool mute);

  // What the player hears, for the interface and tests.
  static engine::AudioSource* backgroundSource();
  static const std::string& lastClipResName();
  static int poolSize();

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<int> mWaitRemoveList;
};
