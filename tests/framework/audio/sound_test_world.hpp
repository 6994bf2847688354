#pragma once
// A world with a small sound table, clips known by their length, the application object
// carrying the sound components and the resolvers installed, and the audio recorder on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/config/config_manager.hpp"
#include "data/config/table_text.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/audio/sound_2d.hpp"
#include "framework/audio/sound_2d_key_2_audio_proxy.hpp"
#include "framework/audio/sound_components.hpp"

namespace sound_test {

struct SoundRow {
  const char* key;
  const char* clip;
  const char* delay;
  const char* volume;
  const char* loop;
};

inline constexpr SoundRow kRows[] = {
    {"click", "Audio/UI/click", "0", "0.8", "False"},
    {"hit", "Audio/Fight/hit", "0.25", "0.5", "True"},
    {"homeBgm", "Audio/BGM/homeBgm", "0", "0.6", "True"},
    {"bossBgm", "Audio/BGM/bossBgm", "0.5", "0.4", "False"},
    {"silent", "Audio/none", "0", "1", "False"},  // no clip at that path
};

inline std::string SoundTableText() {
  std::string text;
  for (const SoundRow& row : kRows) {
    if (!text.empty()) text += kRowSeparator;
    for (const char* cell : {row.key, row.clip, row.delay, row.volume, row.loop}) {
      if (cell != row.key) text += kCellSeparator;
      text += cell;
    }
  }
  return text;
}

// The table and the clips; no sound components.
inline void UseSoundContent(engine::World& world) {
  ConfigManager::SetTextSource([](std::string_view name) -> std::optional<std::string> {
    return name == "SoundTemplate" ? SoundTableText() : std::string();
  });
  auto& clips = world.Get<engine::AudioLibrary>();
  clips.AddClip("Audio/UI/click", 0.5f);
  clips.AddClip("Audio/Fight/hit", 1.0f);
  clips.AddClip("Audio/BGM/homeBgm", 30.0f);
  clips.AddClip("Audio/BGM/bossBgm", 30.0f);
  world.Get<engine::AudioRecorder>();
}

// What the application object's creation step and start-up do for sound.
inline engine::GameObject* AddApplicationSound(engine::World& world) {
  engine::GameObject* app = world.CreateGameObject("__qjapplication__");
  AddSoundComponents(*app);
  Sound2DKey2AudioProxy::Install();
  return app;
}

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    UseSoundContent(world_);
    app_ = AddApplicationSound(world_);
  }

  engine::AudioRecorder& recorder() { return world_.Get<engine::AudioRecorder>(); }
  // Frames of 1/60 s until `seconds` have passed.
  void Run(float seconds) { world_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::World world_;
  engine::LogCapture log_{world_.log()};
  engine::GameObject* app_ = nullptr;
};

}  // namespace sound_test
