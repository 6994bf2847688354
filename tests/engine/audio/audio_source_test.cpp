/*
 * Drives AudioSource inside a World whose sound goes to a NullAudioBackend, so playback is checked
 * by counting frames. Clips come from the world's AudioLibrary and sources from MakeSource. The
 * backend's voices tell what sounds at the moment, while the AudioRecorder keeps what has started.
 * Time moves when a test calls Frame or RunFrames, so an expected position is a number of frames
 * divided by 60.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/register_audio_components.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {
namespace {

// A world at 60 frames a second with a few clips known by length.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    library.AddClip("one", 1.0f);
    library.AddClip("half", 0.5f);
    library.AddClip("quarter", 0.25f);
  }

  // Play-on-awake is on by default, so it is switched off before the clip goes in; the source then
  // stays silent until the test starts it. Each call makes another object, so one test can hold
  // several sources.
  AudioSource* MakeSource(const char* clip, bool loop = false) {
    GameObject* o = world.CreateGameObject("speaker");
    auto* s = o->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(library.Load(clip));
    s->SetLoop(loop);
    return s;
  }
  NullAudioBackend& backend() { return *world.Get<AudioSystem>().nullBackend(); }
  // Frames of 1/60 s until the source stops, at most `limit`.
  int FramesUntilStopped(AudioSource* s, int limit = 1000) {
    // Steps before it looks, so the frame in which the source stops is counted and the result is
    // at least 1. A source that never stops, such as a looping one, gives -1.
    for (int n = 1; n <= limit; ++n) {
      world.Frame();
      if (!s->isPlaying()) return n;
    }
    return -1;
  }

  World world;
  // These references are taken from world, which must stay declared above them because members are
  // initialised in order of declaration.
  AudioLibrary& library = world.Get<AudioLibrary>();
  AudioRecorder& recorder = world.Get<AudioRecorder>();
};

TEST_F(AudioSourceTest, NonLoopingSourceStopsWhenItsClipHasRunOutInRealTime) {
  struct Case {
    const char* clip;
    float pitch;
    float timeScale;
    int frames;
  };
  // Frames are clip length / pitch * 60, and the time scale does not enter. The last case is 0.25
  // / 0.5 = 0.5 s, so 30 frames; the third stays at 30 although the game runs at double speed.
  const Case cases[] = {
      {"one", 1, 1, 60},
      {"one", 1, 0, 60},  // a paused game does not hold the sound
      {"half", 1, 2, 30},
      {"one", 2, 1, 30},
      {"quarter", 0.5f, 1, 30},
  };
  for (const Case& c : cases) {
    world.SetTimeScale(c.timeScale);
    AudioSource* s = MakeSource(c.clip);
    s->SetPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(FramesUntilStopped(s), c.frames) << c.clip << " at pitch " << c.pitch;
    EXPECT_EQ(s->time(), 0.0f) << "a stopped source is at the start";
  }
  // All the cases shared one world, so a source that ran out without giving its voice back would
  // still be counted here.
  EXPECT_EQ(backend().voiceCount(), 0);
}

TEST_F(AudioSourceTest, TimeFollowsPlayback) {
  AudioSource* s = MakeSource("one");
  s->Play();
  EXPECT_EQ(s->time(), 0.0f);
  world.RunFrames(30);
  EXPECT_NEAR(s->time(), 0.5f, 1e-5f);
  s->Play();
  EXPECT_EQ(s->time(), 0.0f) << "playing again restarts";
  // A full 60 frames, not 30: the half second played before the restart no longer counts.
  EXPECT_EQ(FramesUntilStopped(s), 60);
}

TEST_F(AudioSourceTest, PlayDelayedIsPlayingThroughTheDelayAndStartsAfterIt) {
  // Moves the clock off zero first, so that a start time taken as the bare delay, without the
  // moment of the call, would show up below.
  world.RunFrames(6);
  const double calledAt = world.time().realtimeSinceStartup;
  AudioSource* s = MakeSource("quarter");
  s->PlayDelayed(0.5f);
  EXPECT_TRUE(s->isPlaying());
  // The delay is 30 frames. After 29 the source still waits, and the single frame further down
  // brings the start.
  world.RunFrames(29);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(backend().voiceCount(), 0) << "nothing sounds during the delay";
  EXPECT_TRUE(recorder.played().empty());
  world.Frame();
  EXPECT_EQ(backend().voiceCount(), 1);
  ASSERT_EQ(recorder.played().size(), 1u);
  EXPECT_NEAR(recorder.played()[0].startTime, calledAt + 0.5, 1e-9);
  EXPECT_EQ(recorder.played()[0].clipPath, "quarter");
  EXPECT_EQ(FramesUntilStopped(s), 15) << "the clip's full length after the delay";
}

TEST_F(AudioSourceTest, DelayOvershootWithinAFrameCountsAsPlayed) {
  AudioSource* s = MakeSource("one");
  s->PlayDelayed(0.01f);  // ends 0.00667 s into the first frame
  world.Frame();
  // The frame lasts 0.01667 s and the delay takes 0.01 of it; the 0.00667 s left over is already
  // the playback position.
  EXPECT_NEAR(s->time(), 1.0f / 60.0f - 0.01f, 1e-6f);
}

TEST_F(AudioSourceTest, StopDuringTheDelayCancelsTheSound) {
  AudioSource* s = MakeSource("one");
  s->PlayDelayed(0.2f);
  world.RunFrames(3);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // The sound was due 12 frames after the call, so these 30 run well past that point.
  world.RunFrames(30);
  EXPECT_TRUE(recorder.played().empty());
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAndWraps) {
  AudioSource* s = MakeSource("half", true);
  s->Play();
  world.RunFrames(75);  // 1.25 s: two and a half cycles
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-5f);
  // The position is 0.25 s in a 0.5 s clip, which leaves 15 frames of this cycle.
  s->SetLoop(false);
  EXPECT_EQ(FramesUntilStopped(s), 15) << "with the loop off it ends with the current cycle";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndHeardThroughMuteAndTheListener) {
  AudioSource* s = MakeSource("one", true);
  const std::pair<float, float> volumes[] = {{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 1}};
  for (auto [set, want] : volumes) {
    s->SetVolume(set);
    EXPECT_EQ(s->volume(), want) << set;
  }
  s->SetVolume(0.8f);
  s->Play();
  // Looks the voice up anew on each call. There has to be one, so it may be used only after Play.
  auto heard = [&] { return backend().voices().begin()->second.volume; };
  EXPECT_FLOAT_EQ(heard(), 0.8f);
  world.Get<AudioSystem>().SetListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(heard(), 0.4f) << "the listener's volume reaches a playing voice at once";
  s->SetVolume(0.2f);
  EXPECT_FLOAT_EQ(heard(), 0.1f);
  s->SetMute(true);
  EXPECT_EQ(heard(), 0.0f);
  world.RunFrames(30);
  EXPECT_TRUE(s->isPlaying()) << "a muted source goes on playing";
  EXPECT_NEAR(s->time(), 0.5f, 1e-5f);
  s->SetMute(false);
  EXPECT_FLOAT_EQ(heard(), 0.1f);
  ASSERT_EQ(recorder.played().size(), 1u);
  // The record holds the volume at the start of the sound; the later listener, volume and mute
  // changes do not touch it.
  EXPECT_FLOAT_EQ(recorder.played()[0].volume, 0.8f);
  EXPECT_TRUE(recorder.played()[0].loop);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsPlaybackAndDelays) {
  AudioSource* playing = MakeSource("one");
  AudioSource* waiting = MakeSource("one");
  playing->Play();
  waiting->PlayDelayed(0.1f);
  world.RunFrames(3);
  AudioSystem& audio = world.Get<AudioSystem>();
  audio.SetListenerPaused(true);
  world.RunFrames(120);
  EXPECT_TRUE(playing->isPlaying());
  // Three frames are 0.05 s, and the 120 held ones add nothing. Unlike the source's own Pause, a
  // listener pause leaves isPlaying true.
  EXPECT_NEAR(playing->time(), 0.05f, 1e-5f);
  EXPECT_TRUE(recorder.played().size() == 1u) << "the delay does not run down either";
  audio.SetListenerPaused(false);
  EXPECT_EQ(FramesUntilStopped(playing), 57);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseGoesOn) {
  AudioSource* s = MakeSource("one");
  s->Play();
  world.RunFrames(12);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  world.RunFrames(100);
  EXPECT_NEAR(s->time(), 0.2f, 1e-5f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // 12 of the clip's 60 frames were played before the pause, so 48 remain.
  EXPECT_EQ(FramesUntilStopped(s), 48);
}

TEST_F(AudioSourceTest, ASourceOffOrWithoutAClipDoesNotPlay) {
  LogCapture log(world.log());
  // No clip was added under this name, so the source has nothing to play.
  AudioSource* noClip = MakeSource("missing");
  noClip->Play();
  EXPECT_FALSE(noClip->isPlaying());
  AudioSource* disabled = MakeSource("one");
  disabled->SetEnabled(false);
  disabled->Play();
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_TRUE(log.Contains("cannot play a disabled audio source"));
  world.RunFrames(2);
  EXPECT_TRUE(recorder.played().empty());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsAndPlayOnAwakePlaysAgain) {
  AudioSource* s = MakeSource("one", true);
  s->SetPlayOnAwake(true);
  s->Play();
  world.RunFrames(10);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(backend().voiceCount(), 0);
  // Switching on again counts as an awake: the source starts from the beginning, which makes the
  // second of the two recorded starts.
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(recorder.Count("one"), 2);
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesItsVoice) {
  AudioSource* s = MakeSource("one", true);
  s->Play();
  world.Frame();
  world.Destroy(s->gameObject());
  // The voice is looked for only after a frame, so it need not go at the Destroy call itself. The
  // last frame shows that the world runs on without the source.
  world.Frame();
  EXPECT_EQ(backend().voiceCount(), 0);
  world.Frame();
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  AudioSource* s = MakeSource("one");
  s->Play();
  s->SetClip(library.Load("half"));
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_EQ(FramesUntilStopped(s), 30);
}

TEST_F(AudioSourceTest, TemplateFieldsLoadTheClipAndPlayOnAwake) {
  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  const ComponentRegistry::Entry* entry = registry.Find("AudioSource");
  ASSERT_NE(entry, nullptr);
  GameObject* o = world.CreateGameObject("music");
  auto* s = static_cast<AudioSource*>(entry->add(*o));
  // Loading alone starts the sound, with no call to Play. The template leaves out playOnAwake, so
  // the default decides, and the saved JSON below still writes it out.
  entry->load(*s, nlohmann::json::parse(R"({"clip": "half", "loop": true, "volume": 0.3, "pitch": 1.5,
      "spatialBlend": 1, "rolloffMode": "Logarithmic", "minDistance": 5})"));
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake is on by default";
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
  EXPECT_FLOAT_EQ(s->pitch(), 1.5f);
  EXPECT_EQ(s->spatialBlend(), 1.0f);
  EXPECT_EQ(s->minDistance(), 5.0f);
  nlohmann::json saved;
  entry->save(*s, saved);
  EXPECT_EQ(saved["clip"], "half");
  EXPECT_EQ(saved["playOnAwake"], true);

  GameObject* quiet = world.CreateGameObject("quiet");
  auto* q = static_cast<AudioSource*>(entry->add(*quiet));
  entry->load(*q, nlohmann::json{{"clip", "half"}, {"playOnAwake", false}});
  EXPECT_FALSE(q->isPlaying());
  EXPECT_NE(registry.Find("AudioListener"), nullptr);
}

TEST_F(AudioSourceTest, SwappingTheBackendStopsEverySource) {
  AudioSource* s = MakeSource("one", true);
  s->Play();
  // Passing null does not leave the system without a backend: a null backend is there afterwards,
  // and Play works on it.
  world.Get<AudioSystem>().SetBackend(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NE(world.Get<AudioSystem>().nullBackend(), nullptr);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace engine
