// Positional effects on temporary objects, and the listener's move.
#include "framework/audio/sound_3d.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/audio/sound_2d.hpp"
#include "tests/framework/audio/sound_test_world.hpp"

namespace {

using sound_test::SoundTest;

TEST_F(SoundTest, PositionalEffectPlaysAtTheObjectAndItsObjectGoesWhenItEnds) {
  engine::GameObject* enemy = world_.CreateGameObject("Enemy");
  enemy->transform()->SetPosition({3, 0, 7});
  const int id = Sound3D::PlayEffect(enemy, "Audio/UI/click", false, 0, 0.7f);
  engine::AudioSource* source = Sound3D::QueryEffect(id);
  ASSERT_NE(source, nullptr);
  // The sound is not put on the enemy itself: it gets a separate object placed at the enemy's
  // position, which can be removed without touching the enemy.
  engine::GameObject* holder = source->gameObject();
  EXPECT_NE(holder, enemy);
  EXPECT_EQ(holder->transform()->position(), (engine::Vec3{3, 0, 7}));
  EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
  EXPECT_EQ(source->rolloffMode(), engine::AudioRolloff::Logarithmic);
  EXPECT_FLOAT_EQ(source->minDistance(), 5.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_TRUE(Sound3D::IsEffectPlaying(id));

  // The handle turns false once its object is destroyed. The raw pointers `source` and `holder`
  // must not be used after the run below, which at 0.6 s outlasts the 0.5 s clip.
  engine::Handle<engine::GameObject> held(holder);
  Run(0.6f);
  EXPECT_FALSE(held) << "the temporary object went with the sound";
  EXPECT_EQ(Sound3D::QueryEffect(id), nullptr);
}

TEST_F(SoundTest, PositionalEffectsByKeyTakeTheEffectMute) {
  engine::GameObject* chest = world_.CreateGameObject("Chest");
  // Set before the play, which has to pick the switch up on a source that did not exist yet. The
  // 0.3 s run then passes the 0.25 s delay of "hit", so that the recorder has something to report.
  SampleSound2D::SetIsSoundEffectMute(true);
  SampleSound2D::Play3DEffect(chest, "hit");
  Run(0.3f);
  ASSERT_EQ(recorder().played().size(), 1u);
  EXPECT_TRUE(recorder().played()[0].mute);
  EXPECT_TRUE(recorder().played()[0].loop);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SoundTest, StoppingAPositionalEffectRemovesItsObject) {
  engine::GameObject* enemy = world_.CreateGameObject("Enemy");
  const int a = Sound3D::PlayEffect(enemy, "Audio/Fight/hit");
  const int b = Sound3D::PlayEffect(enemy, "Audio/Fight/hit", 0.1f);
  EXPECT_EQ(b, a + 1);
  // Handles are taken while both effects exist; they are checked right after each stop, with no
  // frame between, so the objects must go at once.
  engine::Handle<engine::GameObject> first(Sound3D::QueryEffect(a)->gameObject());
  engine::Handle<engine::GameObject> second(Sound3D::QueryEffect(b)->gameObject());
  Sound3D::StopEffect(a);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  Sound3D::StopAllEffect();
  EXPECT_FALSE(second);
  // Without an object to play at, the call returns 0 and logs the one line counted below.
  EXPECT_EQ(Sound3D::PlayEffect(nullptr, "Audio/Fight/hit"), 0);
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(SoundTest, SetAudioListenerMovesTheOneListener) {
  engine::GameObject* hero = world_.CreateGameObject("Hero");
  engine::GameObject* camera = world_.CreateGameObject("Camera");
  // Moved twice, from the application object to the hero and on to the camera, so the listener has
  // to be found wherever it is at the time. A frame runs after each move before the old holder is
  // checked.
  Sound3D::SetAudioListener(hero);
  world_.Frame();
  EXPECT_EQ(app_->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_NE(hero->GetComponent<engine::AudioListener>(), nullptr);
  Sound3D::SetAudioListener(camera);
  world_.Frame();
  EXPECT_EQ(hero->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_NE(camera->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_EQ(world_.FindObjectsOfType<engine::AudioListener>().size(), 1u);
}

}  // namespace
