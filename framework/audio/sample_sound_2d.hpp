#pragma once
// Sound by key: the game names every sound by a row key of the sound table, and this facade
// turns the key into clip path, loop, delay and volume through the resolvers start-up
// installs, then plays it through Sound2D (or Sound3D). Per key it remembers the id of the
// effect started last, so a key can be stopped or asked about.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

// Key -> clip path, loop, delay, volume. False when the key names no sound.
using EventKey2AudioInfo =
    std::function<bool(const std::string& key, std::string& clipResName, bool& isLoop, float& delay, float& volume)>;
// Key -> clip path only.
using EventKey2AudioInfoNoParam = std::function<bool(const std::string& key, std::string& clipResName)>;

struct SampleSound2DState {
  EventKey2AudioInfo OnKey2Audio;
  EventKey2AudioInfoNoParam OnKey2AudioNoParam;
  std::map<std::string, int, std::less<>> sSoundKeys;    // key -> id of its last 2D effect (0: none)
  std::map<std::string, int, std::less<>> s3DSoundKeys;  // the same for positional effects
};

class SampleSound2D {
 public:
  static constexpr const char* kNoResolver = "必须做一个Key转audio信息的代理！";
  static constexpr const char* kMissingKey = "确认音效配置表！key不存在";
  static constexpr const char* kMissing3DKey = "确实音效配置表！";

  static void SetOnKey2Audio(EventKey2AudioInfo resolver);
  static void SetOnKey2AudioNoParam(EventKey2AudioInfoNoParam resolver);

  // The key's sound as the table says (clip, loop, delay, volume). A key the table lacks is
  // a warning and plays nothing; the key is still remembered, under id 0.
  static void PlayEffect(const std::string& key);
  // The key's clip with the caller's loop, delay and volume.
  static void PlayEffect(const std::string& key, bool isLoop, float delay, float volume);
  // The key's clip as the looping music, faded in to the table's volume; the row's loop and
  // delay are not used.
  static void PlayBackground(const std::string& key, float fadeInDuration);
  static void StopBackground();
  static void Play3DEffect(engine::GameObject* object, const std::string& key);

  // Stops the key's last effect and forgets the key; nothing for a key never played.
  static void StopEffect(const std::string& key);
  // Every effect, then every key is forgotten; the music goes on.
  static void StopAllEffect();
  static bool IsEffectPlaying(const std::string& key);
  static float GetEffectTime(const std::string& key);
  static engine::AudioSource* QueryEffect(const std::string& key);
  // The id of the key's last effect; 0 when the key has none.
  static int EffectId(const std::string& key);

  static bool IsSoundEffectMute();
  static void SetIsSoundEffectMute(bool mute);
  static bool IsBackgroundMute();
  static void SetIsBackgroundMute(bool mute);
};
