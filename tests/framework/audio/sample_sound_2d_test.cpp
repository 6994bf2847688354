// Sound by key: the table's row decides clip, loop, delay and volume; misses are logged.
#include "framework/audio/sample_sound_2d.hpp"

#include <gtest/gtest.h>

#include "framework/audio/sound_2d.hpp"
#include "framework/audio/sound_3d.hpp"
#include "tests/framework/audio/sound_test_world.hpp"

namespace {

using sound_test::SoundTest;

// What one play by key should lead to, as the recorder reports it.
struct EffectCase {
  const char* key;
  const char* clip;
  float delay;
  float volume;
  bool loop;
};

// These numbers repeat the text cells of `kRows` in the sound test world: "0.25" becomes 0.25f and
// "True" becomes true. A change to a row there has to be made here too.
const EffectCase kEffects[] = {
    {"click", "Audio/UI/click", 0.0f, 0.8f, false},
    {"hit", "Audio/Fight/hit", 0.25f, 0.5f, true},
};

TEST_F(SoundTest, PlayEffectPlaysTheTablesClipWithItsDelayVolumeAndLoop) {
  for (const EffectCase& c : kEffects) {
    // Emptied for each case, so the size of 1 below counts this key's play alone.
    recorder().Clear();
    // Taken before the play, so that the recorded start time less this value is the delay itself.
    const double playedAt = world_.time().realtimeSinceStartup;
    SampleSound2D::PlayEffect(c.key);
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying(c.key)) << c.key << ": playing, or waiting out its delay";
    EXPECT_NE(SampleSound2D::EffectId(c.key), 0);
    // The margin of 0.05 s carries the run past the start: for "hit" 0.3 s makes 18 frames, while
    // its delay ends after 15.
    Run(c.delay + 0.05f);
    ASSERT_EQ(recorder().played().size(), 1u) << c.key;
    const engine::PlayedSound& heard = recorder().played()[0];
    EXPECT_EQ(heard.clipPath, c.clip);
    EXPECT_FLOAT_EQ(heard.volume, c.volume);
    EXPECT_EQ(heard.loop, c.loop);
    EXPECT_FALSE(heard.mute);
    EXPECT_NEAR(heard.startTime - playedAt, c.delay, 1e-6) << c.key;
  }
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SoundTest, DelayedEffectStartsOnlyAfterItsDelay) {
  SampleSound2D::PlayEffect("hit");
  // 0.2 s is 12 frames, short of the 0.25 s delay. The 6 frames run further down bring the total
  // to 0.3 s, just past it.
  Run(0.2f);
  EXPECT_TRUE(recorder().played().empty());
  EXPECT_FLOAT_EQ(SampleSound2D::GetEffectTime("hit"), 0.0f);
  Run(0.1f);
  EXPECT_EQ(recorder().Count("Audio/Fight/hit"), 1);
}

TEST_F(SoundTest, AKeyTheTableLacksIsWarnedOfAndPlaysNothing) {
  SampleSound2D::PlayEffect("nope");
  EXPECT_EQ(log_.Count("确认音效配置表！key不存在nope"), 1);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Warning);
  Run(0.1f);
  EXPECT_TRUE(recorder().played().empty());
  EXPECT_EQ(Sound2D::poolSize(), 0);
  EXPECT_EQ(SampleSound2D::EffectId("nope"), 0) << "remembered under id 0";
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("nope"));
  EXPECT_EQ(SampleSound2D::QueryEffect("nope"), nullptr);

  // Together with the first call this makes three warnings, one for each refused play. The
  // explicit loop, delay and volume do not stand in for a missing row.
  SampleSound2D::PlayEffect("nope", false, 0, 1);
  SampleSound2D::PlayBackground("nope", 0.5f);
  EXPECT_EQ(log_.Count("确认音效配置表！key不存在nope"), 3) << "the resolving plays refuse it the same way";
  EXPECT_EQ(Sound2D::backgroundSource(), nullptr);
}

TEST_F(SoundTest, WithoutAResolverEveryPlayIsAnError) {
  // Both resolvers are taken away, so neither the table-driven play nor the ones with explicit
  // values can look up a key. The fixture's constructor installs the proxy again for the next
  // test.
  SampleSound2D::SetOnKey2Audio(nullptr);
  SampleSound2D::SetOnKey2AudioNoParam(nullptr);
  SampleSound2D::PlayEffect("click");
  SampleSound2D::PlayEffect("click", true, 0, 1);
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  SampleSound2D::Play3DEffect(app_, "click");
  EXPECT_EQ(log_.Count("必须做一个Key转audio信息的代理！"), 4);
  for (const engine::LogLine& line : log_.lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
  Run(0.1f);
  EXPECT_TRUE(recorder().played().empty());
}

TEST_F(SoundTest, CallersLoopDelayAndVolumeOverTheTables) {
  // The row of "click" says volume 0.8 and no loop; the arguments given here must win over both.
  SampleSound2D::PlayEffect("click", true, 0, 0.5f);
  Run(1.0f);
  ASSERT_EQ(recorder().played().size(), 1u);
  EXPECT_TRUE(recorder().played()[0].loop);
  EXPECT_FLOAT_EQ(recorder().played()[0].volume, 0.5f);
  EXPECT_TRUE(SampleSound2D::IsEffectPlaying("click")) << "a 0.5 s clip looping after 1 s";
  SampleSound2D::StopEffect("click");
  EXPECT_EQ(SampleSound2D::EffectId("click"), 0);
  Run(0.1f);
  // Stopping an effect does not remove its source: the pool keeps it, idle, for a later play.
  EXPECT_EQ(Sound2D::poolSize(), 1);
}

TEST_F(SoundTest, StopEffectForgetsTheKeyAndStopsOnlyWhatStillPlays) {
  SampleSound2D::StopEffect("click");  // never played: nothing
  SampleSound2D::PlayEffect("click");
  const int id = SampleSound2D::EffectId("click");
  // 0.6 s outlasts the 0.5 s clip, so the next StopEffect meets an id whose source is no longer
  // found. It still has to forget the key, and without a log line, as the last check of the test
  // confirms.
  Run(0.6f);
  EXPECT_EQ(Sound2D::QueryEffect(id), nullptr) << "ended and pruned";
  SampleSound2D::StopEffect("click");
  EXPECT_EQ(SampleSound2D::EffectId("click"), 0);

  SampleSound2D::PlayEffect("hit");
  engine::AudioSource* looping = SampleSound2D::QueryEffect("hit");
  ASSERT_NE(looping, nullptr);
  // No frame has run since the play, so "hit" is still waiting out its 0.25 s delay: stopping must
  // also cancel a sound that has not been heard yet.
  SampleSound2D::StopEffect("hit");
  EXPECT_FALSE(looping->isPlaying());
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("hit"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SoundTest, StopAllEffectLeavesTheMusicPlaying) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  SampleSound2D::PlayEffect("hit");
  SampleSound2D::PlayEffect("click");
  // After 0.3 s "hit" is past its delay and "click" has 0.2 s left, so both effects are live when
  // everything is stopped.
  Run(0.3f);
  SampleSound2D::StopAllEffect();
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("hit"));
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("click"));
  EXPECT_EQ(SampleSound2D::EffectId("hit"), 0) << "every key is forgotten";
  ASSERT_NE(Sound2D::backgroundSource(), nullptr);
  EXPECT_TRUE(Sound2D::backgroundSource()->isPlaying());
}

TEST_F(SoundTest, WithoutTheSoundComponentsPlayingLogsAndReturns) {
  // The static calls take no world. Their errors are expected in the log of this newer world, so
  // they must act on it and not on the fixture's.
  engine::World bare;
  engine::LogCapture log(bare.log());
  // Table and clips are present, so the keys can be resolved; what is lacking is the object that
  // carries the sound components.
  sound_test::UseSoundContent(bare);
  Sound2DKey2AudioProxy::Install();
  SampleSound2D::PlayEffect("click");
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  EXPECT_EQ(log.lines().size(), 2u);
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
  bare.RunFrames(5);
  EXPECT_TRUE(bare.Get<engine::AudioRecorder>().played().empty());
  EXPECT_EQ(SampleSound2D::EffectId("click"), 0);
}

TEST_F(SoundTest, Play3DEffectOfAMissingKeyIsAnError) {
  // The object passed is valid, so the key alone is at fault. Unlike the plain effects, which
  // warn, the positional play reports a missing key as an error.
  SampleSound2D::Play3DEffect(app_, "nope");
  EXPECT_EQ(log_.Count("确实音效配置表！nope"), 1);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
}

}  // namespace
