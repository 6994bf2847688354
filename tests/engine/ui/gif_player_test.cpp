// The GIF player turns the image's sprite frame by frame on real time, loops, and leaves the
// image alone when the file is unusable.
#include "engine/ui/gif_player.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/media/gif_fixture.hpp"

namespace engine {
namespace {

class GifPlayerTest : public ::testing::Test {
 protected:
  GifPlayerTest() {
    object_ = world_.CreateGameObject<RectTransform>("GifPlay");
    image_ = object_->AddComponent<Image>();
    player_ = object_->AddComponent<GifPlayer>();
  }
  World world_;  // frames of 1/60 s
  GameObject* object_;
  Image* image_;
  GifPlayer* player_;
};

TEST_F(GifPlayerTest, FramesFollowTheirDelaysOnRealTimeAndLoop) {
  // 0.1 s, 0.2 s, 0.1 s; the game's time stands still, the picture moves anyway.
  const Bytes file = testing::MakeGif(
      3, 3, {{.colour = 1, .delayCentiseconds = 10}, {.colour = 2, .delayCentiseconds = 20}, {.colour = 3, .delayCentiseconds = 10}});
  ASSERT_TRUE(world_.resources().WritePersistent("QJMoreGame/a.gif", file));
  world_.SetTimeScale(0);
  ASSERT_TRUE(player_->LoadPersistent("QJMoreGame/a.gif"));
  ASSERT_EQ(player_->frameCount(), 3);
  EXPECT_EQ(image_->sprite(), player_->frameSprite(0));
  EXPECT_EQ(image_->sprite()->pixelsWidth, 3);
  struct Step {
    int frames;  // of 1/60 s, then the frame shown
    int shown;
  } steps[] = {{5, 0}, {2, 1}, {10, 1}, {2, 2}, {6, 0}, {6, 1}};
  for (const Step& s : steps) {
    world_.RunFrames(s.frames);
    EXPECT_EQ(player_->frameIndex(), s.shown) << "after " << world_.time().realtimeSinceStartup << " s";
    EXPECT_EQ(image_->sprite(), player_->frameSprite(s.shown));
  }
}

TEST_F(GifPlayerTest, AnUnusableFileIsLoggedAndTheImageKeepsItsSprite) {
  LogCapture log(world_.log());
  SpritePtr before = MakeMissingSprite("before");
  image_->SetSprite(before);
  ASSERT_TRUE(world_.resources().WritePersistent("QJMoreGame/bad.gif", AsBytes("<html>error page</html>")));
  EXPECT_FALSE(player_->LoadPersistent("QJMoreGame/bad.gif"));
  EXPECT_FALSE(player_->LoadPersistent("QJMoreGame/none.gif"));
  EXPECT_FALSE(player_->LoadPersistent("../outside.gif"));
  EXPECT_EQ(image_->sprite(), before);
  EXPECT_FALSE(player_->playing());
  EXPECT_TRUE(log.Contains("not a GIF file"));
  EXPECT_TRUE(log.Contains("no file \"QJMoreGame/none.gif\""));
}

}  // namespace
}  // namespace engine
