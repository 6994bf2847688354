// The pool of effect sources, the music with its fade-in and the persisted mute switches.
#include "framework/audio/sound_2d.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_listener.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/prefs/pref_store.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "tests/framework/audio/sound_test_world.hpp"

namespace {

using sound_test::SoundTest;

// The fixture adds neither component itself; both must come from AddSoundComponents, which it
// calls through AddApplicationSound.
TEST_F(SoundTest, TheCreationStepBringsTheListener) {
  EXPECT_NE(app_->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_NE(app_->GetComponent<Sound2D>(), nullptr);
}

TEST_F(SoundTest, EffectIdsGrowAndFinishedSourcesArePrunedAndReused) {
  SampleSound2D::PlayEffect("click");
  const int first = SampleSound2D::EffectId("click");
  SampleSound2D::PlayEffect("click");
  const int second = SampleSound2D::EffectId("click");
  EXPECT_EQ(second, first + 1) << "the key keeps the id of its last effect";
  engine::AudioSource* a = Sound2D::QueryEffect(first);
  engine::AudioSource* b = Sound2D::QueryEffect(second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b) << "both still play: two sources";
  EXPECT_EQ(Sound2D::poolSize(), 2);
  EXPECT_EQ(recorder().Count("Audio/UI/click"), 2);

  // Pruning drops the ids but not the sources. The pool still owns both, which is why the pointer
  // `a` may be compared again after this run.
  Run(0.6f);  // the 0.5 s clips have ended, and frame steps have run
  EXPECT_FALSE(Sound2D::IsEffectPlaying(first));
  EXPECT_FALSE(Sound2D::IsEffectPlaying(second));
  EXPECT_EQ(Sound2D::QueryEffect(first), nullptr) << "pruned";
  // A pruned id is a valid question: it answers 0 seconds.
  EXPECT_FLOAT_EQ(Sound2D::GetEffectTime(second), 0.0f);

  const int third = Sound2D::PlayEffect("Audio/UI/click");
  EXPECT_EQ(third, second + 1) << "ids are never reused";
  EXPECT_EQ(Sound2D::QueryEffect(third), a) << "the first idle source of the pool";
  EXPECT_EQ(Sound2D::poolSize(), 2);
}

// An id leads to a source, not to one particular sound. Until the frame step prunes it, an id
// whose source was stopped and taken again reports on the new sound: here the id of the click
// answers for the hit.
TEST_F(SoundTest, ASourceReusedBeforeThePruneAnswersUnderBothIds) {
  const int old = Sound2D::PlayEffect("Audio/UI/click");
  engine::AudioSource* source = Sound2D::QueryEffect(old);
  source->Stop();  // stopped outside Sound2D: idle, but its id is not pruned until the frame step
  // No frame may run between the stop and this play, or the old id would be pruned before the
  // source is taken again.
  const int reused = Sound2D::PlayEffect("Audio/Fight/hit");
  EXPECT_EQ(Sound2D::QueryEffect(reused), source);
  EXPECT_EQ(Sound2D::QueryEffect(old), source);
  EXPECT_TRUE(Sound2D::IsEffectPlaying(old));
  world_.Frame();
  EXPECT_TRUE(Sound2D::IsEffectPlaying(reused));
}

TEST_F(SoundTest, AClipPathWithoutAClipPlaysNothingAndFreesItsSource) {
  // The row exists, so the key resolves, but no clip was added under its path "Audio/none". The
  // failure therefore comes at the load of the clip and not at the lookup of the key.
  SampleSound2D::PlayEffect("silent");
  EXPECT_FALSE(SampleSound2D::IsEffectPlaying("silent"));
  world_.Frame();
  EXPECT_EQ(SampleSound2D::QueryEffect("silent"), nullptr);
  EXPECT_TRUE(recorder().played().empty());
  SampleSound2D::PlayEffect("click");
  // A size of 1 shows that "click" took over the source the failed play had used; a source left
  // occupied would have made it 2.
  EXPECT_EQ(Sound2D::poolSize(), 1);
}

TEST_F(SoundTest, MusicFadesInToTheTablesVolumeOverItsTime) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  engine::AudioSource* music = Sound2D::backgroundSource();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_EQ(Sound2D::lastClipResName(), "Audio/BGM/homeBgm");
  // The fade lasts 0.5 s and is sampled at its middle, at its end and once beyond. The middle is
  // only bounded between 0 and 0.6, so the test does not fix the shape of the curve; the third
  // frame shows that the volume stays at its target.
  world_.Frame(0.25);
  EXPECT_GT(music->volume(), 0.0f);
  EXPECT_LT(music->volume(), 0.6f);
  world_.Frame(0.25);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  world_.Frame(0.25);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  EXPECT_EQ(recorder().Count("Audio/BGM/homeBgm"), 1);
}

TEST_F(SoundTest, TheMusicAlreadyPlayingIsLeftAlone) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  world_.Frame(0.25);
  engine::AudioSource* music = Sound2D::backgroundSource();
  const float midFade = music->volume();
  // The longer fade tells the two outcomes apart: if the 5 s counted, the music could not be at
  // 0.6 after another 0.25 s.
  SampleSound2D::PlayBackground("homeBgm", 5.0f);
  EXPECT_FLOAT_EQ(music->volume(), midFade) << "no new fade from 0";
  world_.Frame(0.25);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f) << "the first fade runs on";
  EXPECT_EQ(recorder().Count("Audio/BGM/homeBgm"), 1) << "no restart";
}

TEST_F(SoundTest, OtherMusicReplacesItAtOnceLoopingWithoutItsDelay) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  // One frame of 1 s is longer than the 0.5 s fade, so the first music has reached its full volume
  // before it is replaced.
  world_.Frame(1.0);
  // The row of "bossBgm" has a delay of 0.5 and no loop, so both of the rules checked below go
  // against the table.
  SampleSound2D::PlayBackground("bossBgm", 1.0f);
  engine::AudioSource* music = Sound2D::backgroundSource();
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_TRUE(music->loop()) << "music always loops, whatever the row says";
  ASSERT_EQ(recorder().Count("Audio/BGM/bossBgm"), 1) << "at once: the row's delay is not used";
  // A single frame as long as the whole fade must land on the target, 0.4.
  world_.Frame(1.0);
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
  EXPECT_EQ(Sound2D::lastClipResName(), "Audio/BGM/bossBgm");
}

TEST_F(SoundTest, StoppedMusicStartsAgainWithAFadeFromZero) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  world_.Frame(1.0);
  SampleSound2D::StopBackground();
  engine::AudioSource* music = Sound2D::backgroundSource();
  EXPECT_FALSE(music->isPlaying());
  // The name is emptied along with the stop, and the same key then counts as new music: the
  // recorder goes from one play to two.
  EXPECT_EQ(Sound2D::lastClipResName(), "");
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  // The pointer was taken before the restart, so this also shows that the music goes on using the
  // same source.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_EQ(recorder().Count("Audio/BGM/homeBgm"), 2);
}

TEST_F(SoundTest, StopBackgroundWithNothingPlayingKeepsTheName) {
  SampleSound2D::StopBackground();  // no source yet
  // No clip exists at this path: the source is made and the name is noted, but nothing plays. The
  // stop that follows finds no music playing and leaves the name as it is, whereas stopping music
  // that does play empties it.
  Sound2D::PlayBackground("Audio/none", 1.0f, 0.5f);
  EXPECT_FALSE(Sound2D::backgroundSource()->isPlaying());
  SampleSound2D::StopBackground();
  EXPECT_EQ(Sound2D::lastClipResName(), "Audio/none");
}

TEST_F(SoundTest, EffectMuteAppliesAtOnceToEverySourceAndIsStored) {
  SampleSound2D::PlayEffect("click");
  engine::AudioSource* idle = SampleSound2D::QueryEffect("click");
  // Outlasts the click, so that "hit" takes over its source. "hit" then keeps that source busy,
  // and the second click has to open another one. The test needs both: one source that plays and
  // one that is idle.
  Run(0.6f);
  SampleSound2D::PlayEffect("hit");
  engine::AudioSource* playing = SampleSound2D::QueryEffect("hit");
  ASSERT_EQ(playing, idle) << "reused";
  SampleSound2D::PlayEffect("click");
  engine::AudioSource* other = SampleSound2D::QueryEffect("click");
  Run(0.6f);  // click ends, hit loops on

  SampleSound2D::SetIsSoundEffectMute(true);
  EXPECT_TRUE(SampleSound2D::IsSoundEffectMute());
  EXPECT_EQ(world_.prefs().GetInt("IsSoundEffectMute"), 1);
  EXPECT_TRUE(playing->mute()) << "the effect playing";
  EXPECT_TRUE(other->mute()) << "the idle source of the pool";
  EXPECT_TRUE(playing->isPlaying()) << "muted, not stopped";

  recorder().Clear();
  SampleSound2D::PlayEffect("click");
  Run(0.05f);
  ASSERT_EQ(recorder().played().size(), 1u);
  EXPECT_TRUE(recorder().played()[0].mute) << "later effects start muted";

  SampleSound2D::SetIsSoundEffectMute(false);
  EXPECT_FALSE(playing->mute());
  // The default of -1 tells a stored 0 from a missing entry: switching the mute off writes a
  // value, it does not delete the key.
  EXPECT_EQ(world_.prefs().GetInt("IsSoundEffectMute", -1), 0);
}

TEST_F(SoundTest, MusicMuteAppliesAtOnceAndToLaterMusic) {
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  engine::AudioSource* music = Sound2D::backgroundSource();
  SampleSound2D::PlayEffect("hit");
  SampleSound2D::SetIsBackgroundMute(true);
  EXPECT_TRUE(music->mute());
  EXPECT_FALSE(SampleSound2D::QueryEffect("hit")->mute()) << "the switches are apart";
  EXPECT_EQ(world_.prefs().GetInt("IsBackgroundMute"), 1);
  // The new music plays through the source already muted, so the change of clip must not reset the
  // mute.
  SampleSound2D::PlayBackground("bossBgm", 0.5f);
  EXPECT_TRUE(music->mute());
  SampleSound2D::SetIsBackgroundMute(false);
  EXPECT_FALSE(music->mute());
}

TEST(SoundMutes, PersistAcrossANewWorldOverTheSamePreferences) {
  // Declared before both worlds and so destroyed after them: the folder outlives each store opened
  // in it.
  engine::TempDirectory folder("gridblade-sound");
  const auto file = folder.path() / "prefs.db";
  {
    engine::World first;
    // The store is set before anything asks for a mute switch, because a switch is read from the
    // preferences once and cached from then on.
    first.SetPrefStore(engine::OpenPrefStore(file, first.log()));
    sound_test::UseSoundContent(first);
    sound_test::AddApplicationSound(first);
    EXPECT_FALSE(SampleSound2D::IsSoundEffectMute());
    SampleSound2D::SetIsSoundEffectMute(true);
    SampleSound2D::SetIsBackgroundMute(true);
    first.Frame();
  }
  // The first world ended with the block above, so what this one reports comes from the file and
  // not from state the first still held.
  engine::World second;
  second.SetPrefStore(engine::OpenPrefStore(file, second.log()));
  sound_test::UseSoundContent(second);
  sound_test::AddApplicationSound(second);
  EXPECT_TRUE(SampleSound2D::IsSoundEffectMute());
  EXPECT_TRUE(SampleSound2D::IsBackgroundMute());
  SampleSound2D::PlayEffect("click");
  SampleSound2D::PlayBackground("homeBgm", 0.5f);
  EXPECT_TRUE(SampleSound2D::QueryEffect("click")->mute());
  EXPECT_TRUE(Sound2D::backgroundSource()->mute());
}

TEST(SoundMutes, AValueWrittenByHandIsReadOnlyOnceAWorld) {
  engine::World world;
  world.prefs().SetInt("IsSoundEffectMute", 1);
  EXPECT_TRUE(Sound2D::IsSoundEffectMute());
  // Written past the setter, so the cached answer does not change. SetIsSoundEffectMute is the
  // call that changes both the answer and the stored value.
  world.prefs().SetInt("IsSoundEffectMute", 0);
  EXPECT_TRUE(Sound2D::IsSoundEffectMute()) << "cached after the first read";
  EXPECT_FALSE(Sound2D::IsBackgroundMute()) << "absent reads as not muted";
}

}  // namespace
