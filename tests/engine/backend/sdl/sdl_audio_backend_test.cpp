// Sound through the mixer with SDL's dummy audio driver: the same timeline as headless, and
// the mixer's channels following it.
#include "engine/backend/sdl/sdl_audio_backend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/wav_reader.hpp"
#include "engine/backend/sdl/mixer_clip_loader.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/temp_directory.hpp"

namespace engine {
namespace {

// A mono 16-bit PCM WAV of a quiet tone.
std::vector<std::uint8_t> WavBytes(float seconds, int rate = 22050) {
  // The cast cuts any part frame off: 0.5 s at 22050 gives 11025 frames, while 0.25 s gives 5512
  // rather than 5512.5, which is why lengths are compared with a tolerance.
  int frames = static_cast<int>(seconds * rate);
  std::vector<std::uint8_t> out;
  // WAV numbers are little-endian. Shifting the low byte out first gives that order whatever the
  // byte order of the machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts what follows this field: 36 bytes of headers plus two bytes a frame. For
  // 11025 frames that is 22086.
  u32(36 + frames * 2);
  tag("WAVE");
  tag("fmt ");
  // The 16-byte format chunk, whose fields must stay in this order: PCM, one channel, frames a
  // second, bytes a second, bytes a frame, bits a sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(frames * 2);
  // The value passes through a signed 16-bit integer first, because converting a negative float
  // straight to an unsigned type is undefined. The peak of 2000 out of 32767 keeps the tone quiet.
  for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.05f))));
  return out;
}

AudioClipRef ToneClip(float seconds) {
  return DecodeWavClip("tone", WavBytes(seconds));
}

// The backend pointer owns the object and the mixer pointer only looks at it as its concrete type.
// That cast gives null if Open returned another kind of backend, so each test asserts it before
// use. The log is declared first and so is destroyed after the backend that was opened with it.
class SdlAudio : public ::testing::Test {
 protected:
  SdlAudio() {
    backend = SdlAudioBackend::Open(log);
    mixer = dynamic_cast<SdlAudioBackend*>(backend.get());
  }
  Log log;
  std::unique_ptr<AudioBackend> backend;
  SdlAudioBackend* mixer = nullptr;
};

// Both backends get the same calls and the same time steps, and are compared after every step.
// Sixty steps make one second, enough for the 0.5 s clip to end despite its pause, for the one
// started at 0.2 s to end earlier, and for the 0.3 s loop to wrap.
TEST_F(SdlAudio, VoicesEndOnTheSameFramesAsHeadless) {
  ASSERT_NE(mixer, nullptr) << "the dummy driver opens a device";
  NullAudioBackend headless;
  AudioClipRef clip = ToneClip(0.5f);
  AudioClipRef loop = ToneClip(0.3f);
  VoiceStart once;
  VoiceStart looping;
  looping.loop = true;
  VoiceStart late;
  late.offset = 0.2;
  VoiceId a[3] = {mixer->Play(clip, once), mixer->Play(loop, looping), mixer->Play(clip, late)};
  VoiceId b[3] = {headless.Play(clip, once), headless.Play(loop, looping), headless.Play(clip, late)};
  for (int frame = 0; frame < 60; ++frame) {
    // Paused before step 10 and resumed before step 20, the first voice misses ten steps. Its 30
    // steps of sound therefore end around step 40, still inside the loop.
    if (frame == 10) {
      mixer->SetPaused(a[0], true);
      headless.SetPaused(b[0], true);
    }
    if (frame == 20) {
      mixer->SetPaused(a[0], false);
      headless.SetPaused(b[0], false);
    }
    mixer->Update(1.0 / 60);
    headless.Update(1.0 / 60);
    for (int v = 0; v < 3; ++v) {
      ASSERT_EQ(mixer->IsPlaying(a[v]), headless.IsPlaying(b[v])) << "voice " << v << " frame " << frame;
      ASSERT_DOUBLE_EQ(mixer->Position(a[v]), headless.Position(b[v]));
    }
  }
  // Agreement alone would also hold if both backends were wrong in the same way, so the outcome is
  // pinned too: the plain voice has ended and the looping one has not.
  EXPECT_FALSE(mixer->IsPlaying(a[0]));
  EXPECT_TRUE(mixer->IsPlaying(a[1]));
}

TEST_F(SdlAudio, ChannelsFollowTheirVoices) {
  ASSERT_NE(mixer, nullptr);
  AudioClipRef clip = ToneClip(0.5f);
  VoiceStart start;
  start.volume = 0.5f;
  VoiceId voice = mixer->Play(clip, start);
  int channel = mixer->ChannelOf(voice);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(Mix_Playing(channel));
  // A volume of -1 asks the mixer for the current value without changing it. Half of the mixer's
  // maximum of 128 is 64.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  mixer->SetVolume(voice, 0);  // muted: the source's volume already says so
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  mixer->SetPaused(voice, true);
  EXPECT_TRUE(Mix_Paused(channel));
  // A channel can be held by its voice's own pause and by the pause of everything. Lifting the
  // first while the second is on must leave it paused; it runs again once both are off.
  mixer->SetAllPaused(true);
  mixer->SetPaused(voice, false);
  EXPECT_TRUE(Mix_Paused(channel)) << "the listener's pause holds it";
  mixer->SetAllPaused(false);
  EXPECT_FALSE(Mix_Paused(channel));

  mixer->Stop(voice);
  EXPECT_FALSE(Mix_Playing(channel));
  EXPECT_EQ(mixer->ChannelOf(voice), -1);

  VoiceId ends = mixer->Play(clip, start);
  // The channel number is kept while the voice still plays, so that the channel itself can be
  // asked once the voice has ended.
  int endsOn = mixer->ChannelOf(ends);
  ASSERT_GE(endsOn, 0);
  // One step of 0.6 s passes the clip's 0.5 s at once, while hardly any real time goes by. The
  // device cannot have played the sound out, so the silence has to come from the backend halting
  // the channel.
  mixer->Update(0.6);
  EXPECT_FALSE(mixer->IsPlaying(ends));
  EXPECT_FALSE(Mix_Playing(endsOn)) << "the timeline's end cuts the channel";

  auto silent = std::make_shared<AudioClip>();
  silent->length = 1;
  VoiceId known = mixer->Play(silent, start);
  EXPECT_TRUE(mixer->IsPlaying(known)) << "a clip known by length only still keeps time";
  EXPECT_EQ(mixer->ChannelOf(known), -1);
}

TEST_F(SdlAudio, ClipsNobodyHoldsAreLetGo) {
  ASSERT_NE(mixer, nullptr);
  {
    // The inner scope drops the test's own reference while the voice is still playing, so the
    // chunk counted below is there for the voice alone.
    AudioClipRef clip = ToneClip(0.1f);
    mixer->Play(clip, {});
  }
  EXPECT_EQ(mixer->cachedChunks(), 1u);
  mixer->Update(0.2);  // the voice ends and the clip had no other holder
  EXPECT_EQ(mixer->cachedChunks(), 0u);
}

TEST(SdlAudioDevice, NoDeviceRunsSilentWithOneLine) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from getenv may no longer be valid after setenv.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log log;
  LogCapture capture(log);
  std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open(log);
  // Put back before the first assertion: a failing ASSERT returns at once, and later tests in this
  // process would otherwise inherit the bad driver name.
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("runs silent"), std::string::npos);
  AudioClipRef clip = ToneClip(0.2f);
  // The fallback still has to keep voices alive, so that game code waiting on a sound behaves as
  // usual.
  VoiceId v = backend->Play(clip, {});
  EXPECT_TRUE(backend->IsPlaying(v));
}

// The directory is declared before the world because the world's paths are built from it, and it
// is destroyed after the world for the same reason.
class MixerClips : public ::testing::Test {
 protected:
  MixerClips() : world(Services::ForTests(Paths::Under(dir.path())), std::make_unique<ManualClock>()) {}
  void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path file = world.resources().paths().resources() / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before a test loads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  TempDirectory dir{"mixer_clips"};
  World world;
};

TEST_F(MixerClips, WavThenOggDecodedToTheDeviceFormat) {
  ASSERT_TRUE(InstallSdlAudio(world));
  Write("Audio/click.wav", WavBytes(0.5f));
  Write("Audio/theme.ogg", WavBytes(0.25f));  // the mixer reads the content, whatever the name
  Write("Audio/broken.wav", std::vector<std::uint8_t>(4, 7));
  LogCapture capture(world.log());
  AudioLibrary& clips = world.Get<AudioLibrary>();
  AudioClipRef click = clips.Load("Audio/click");
  ASSERT_TRUE(click);
  EXPECT_NEAR(click->length, 0.5f, 0.001f);
  // The source is mono at 22050 frames a second, so the rate and the two channels seen here come
  // from conversion. The length in seconds must survive it.
  EXPECT_EQ(click->frequency, SdlAudioBackend::kFrequency) << "resampled for the device";
  EXPECT_EQ(click->channels, 2);
  EXPECT_EQ(click->bitsPerSample, 16);
  AudioClipRef theme = clips.Load("Audio/theme");
  ASSERT_TRUE(theme);
  EXPECT_NEAR(theme->length, 0.25f, 0.001f);
  EXPECT_EQ(clips.Load("Audio/broken"), nullptr);
  EXPECT_TRUE(capture.Contains("Audio/broken unreadable"));
  EXPECT_EQ(clips.Load("Audio/none"), nullptr);
}

}  // namespace
}  // namespace engine
