#pragma once
// Positional effects: each plays on a temporary object made at the position of the object
// it is played for, and the object goes when the sound has ended (or is stopped). The game
// itself plays none; the component sits beside Sound2D on the application object.
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

class Sound3D;

struct Sound3DState {
  engine::Handle<engine::AudioListener> _listener;  // placed by SetAudioListener
  engine::Handle<Sound3D> _instance;
  std::map<int, engine::Handle<engine::AudioSource>> sAudioEffectSources;
  int sAutomaticId = 0;
};

class Sound3D : public engine::Component {
 public:
  // Fully positional, logarithmic roll-off from 5 units, muted with Sound2D's effect switch.
  // 0 (with an error line) for a missing object.
  static int PlayEffect(engine::GameObject* object, std::string_view clipResName, bool isLoop, float delay,
                        float volume);
  static int PlayEffect(engine::GameObject* object, std::string_view clipResName) {
    return PlayEffect(object, clipResName, false, 0.0f, 1.0f);
  }
  static int PlayEffect(engine::GameObject* object, std::string_view clipResName, float delay) {
    return PlayEffect(object, clipResName, false, delay, 1.0f);
  }
  // Stopping also removes the effect's temporary object.
  static void StopEffect(int id);
  static void StopAllEffect();
  static engine::AudioSource* QueryEffect(int id);
  static bool IsEffectPlaying(int id);
  static float GetEffectTime(int id);
  // Moves the scene's listener to `object`: the one on "__qjapplication__" and the one an
  // earlier call placed are removed first.
  static void SetAudioListener(engine::GameObject* object);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<int> mWaitRemoveList;
};
