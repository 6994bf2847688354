/*
 * Checks that PlayUiSound turns a key into a clip path below "Audio/UI/", plays it through one
 * source shared within a world, and stays silent when there is no such clip.
 */
#include "framework/audio/ui_sound.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

TEST(PlayUiSound, PlaysTheKeysClipThroughOneSharedSource) {
  engine::World world;
  world.Get<engine::AudioRecorder>();
  world.Get<engine::AudioLibrary>().AddClip("Audio/UI/click", 0.1f);
  PlayUiSound(world, "click");
  world.Frame();
  PlayUiSound(world, "click");
  const auto& played = world.Get<engine::AudioRecorder>().played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clipPath, "Audio/UI/click");
  // With a frame between the two plays, equal ids show that the source is kept and not made anew
  // for each sound.
  EXPECT_EQ(played[0].sourceId, played[1].sourceId);
  engine::AudioSource* source = UiSoundSource(world);
  EXPECT_EQ(source->instanceId(), played[0].sourceId);
  EXPECT_TRUE(source->gameObject()->persistent());
  EXPECT_EQ(source->spatialBlend(), 0.0f);
}

TEST(PlayUiSound, AMissingClipPlaysNothing) {
  engine::World world;
  world.Get<engine::AudioRecorder>();
  PlayUiSound(world, "nothing_here");
  world.Frame();
  EXPECT_TRUE(world.Get<engine::AudioRecorder>().played().empty());
}

}  // namespace
