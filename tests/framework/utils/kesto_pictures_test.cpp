// Picture files and captures: through the host's renderer when there is one, refused with a
// log line in a headless world; files stay below the persistent-data root.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"
#include "framework/utils/texture_host.hpp"
#include "tests/framework/utils/fake_texture_host.hpp"

namespace {

// Sets up a 4 by 3 screen and a camera tagged MainCamera, which the calls that take no camera rely
// on. There is no renderer until a test calls InstallHost, so a test is headless by default.
class Pictures : public ::testing::Test {
 protected:
  Pictures() {
    world_.Get<engine::Screen>().SetSize(4, 3);
    engine::GameObject* eye = world_.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    camera_ = eye->AddComponent<engine::Camera>();
    // All mask bits set, so a capture that fails to put the mask back would show up as a different
    // value.
    camera_->cullingMask = -1;
  }
  // The world takes ownership of the host, while the masks it records stay readable here through
  // masks_.
  void InstallHost() { InstallTextureHost(world_, std::make_unique<FakeTextureHost>(masks_)); }

  engine::World world_;
  // Built from world_.log(), so it has to be declared after world_.
  engine::LogCapture log_{world_.log()};
  engine::Camera* camera_ = nullptr;
  // One entry per Render call in call order, so back() is the mask of the latest capture.
  std::vector<int> masks_;
};

TEST_F(Pictures, HeadlessCapturesAndPictureFilesAreNotAvailable) {
  Texture2D picture(2, 2);
  EXPECT_FALSE(KestoUtils::SaveTextureToPersistent(&picture, "shot"));
  EXPECT_EQ(KestoUtils::CaptureScreen(camera_, false, -1), nullptr);
  EXPECT_EQ(KestoUtils::TakePhoto(), nullptr);
  EXPECT_EQ(KestoUtils::DoSnapshot(), nullptr);
  EXPECT_EQ(QJUtils::Snapshoot(camera_, 4, 4), nullptr);
  // One line for each of the five refused calls above. The calls further down come after this
  // count and are not part of it.
  EXPECT_EQ(log_.lines().size(), 5u);
  EXPECT_TRUE(log_.Contains("not available"));
  EXPECT_EQ(camera_->cullingMask, -1) << "the photo gives the camera its mask back";

  // The file really exists, so the null results below come from having nothing to decode it with,
  // not from a missing file.
  world_.resources().WritePersistentText("shot.png", "bytes");
  EXPECT_EQ(KestoUtils::GetTextureFrom("shot"), nullptr);
  EXPECT_EQ(KestoUtils::GetSprite("shot"), nullptr);
  EXPECT_FALSE(KestoUtils::SaveTexture(nullptr, "x.png"));
}

TEST_F(Pictures, FileMovesAndRemovalsNeedNoRenderer) {
  world_.resources().WritePersistentText("photo.png", "bytes");
  // Both names come without an extension and the helper adds .png to each. The target sits in a
  // folder the test never created.
  EXPECT_TRUE(KestoUtils::RenameTexturePersistent("photo", "album/kept"));
  EXPECT_FALSE(world_.resources().PersistentExists("photo.png"));
  EXPECT_TRUE(world_.resources().PersistentExists("album/kept.png"));
  // The first rename moved the file rather than copying it, so its source is gone.
  EXPECT_FALSE(KestoUtils::RenameTexturePersistent("photo", "other")) << "nothing to move";
  EXPECT_TRUE(KestoUtils::RemoveTextureToPersistent("album/kept"));
  // Removing reports whether there was something to remove, hence true once and then false.
  EXPECT_FALSE(KestoUtils::RemoveTextureToPersistent("album/kept"));
  EXPECT_EQ(KestoUtils::GetTextureFrom("none"), nullptr);
  EXPECT_TRUE(log_.lines().empty()) << "a missing picture is quiet";
}

TEST_F(Pictures, PathsThatWouldLeaveThePersistentRootAreRefused) {
  // With a renderer present, the refused saves below can only be due to their paths.
  InstallHost();
  Texture2D picture(1, 1);
  world_.resources().WritePersistentText("inside.png", "bytes");
  EXPECT_FALSE(KestoUtils::SaveTexture(&picture, "../outside.png"));
  EXPECT_FALSE(KestoUtils::SaveTexture(&picture, "/tmp/outside.png"));
  EXPECT_FALSE(KestoUtils::RenameTexture("inside.png", "../../outside.png"));
  // A refused rename must leave its source in place.
  EXPECT_TRUE(world_.resources().PersistentExists("inside.png"));
  EXPECT_FALSE(KestoUtils::RemoveTexture("../inside.png"));
  EXPECT_EQ(KestoUtils::GetTexture("sub/../inside.png"), nullptr);
}

TEST_F(Pictures, SavedPicturesComeBackAsTexturesAndSprites) {
  InstallHost();
  // Width and height differ, so swapping them anywhere on the way would be noticed.
  Texture2D picture(3, 2);
  // Marks the last column of the second row, so that the picture is not uniform and misplaced
  // pixels would make the comparison fail.
  picture.SetPixel(2, 1, {1, 0, 0, 1});
  ASSERT_TRUE(KestoUtils::SaveTextureToPersistent(&picture, "portrait"));
  EXPECT_TRUE(world_.resources().PersistentExists("portrait.png"));

  TexturePtr back = KestoUtils::GetTextureFrom("portrait");
  ASSERT_NE(back, nullptr);
  // The comparison can be exact because the fake host stores raw pixels without compression.
  EXPECT_EQ(back->pixels, picture.pixels);

  engine::SpritePtr sprite = KestoUtils::GetSprite("portrait");
  ASSERT_NE(sprite, nullptr);
  // The sprite covers the whole texture, one unit of size per pixel, with its pivot in the middle.
  EXPECT_EQ(sprite->size, (engine::Vec2{3, 2}));
  EXPECT_EQ(sprite->textureRect, (engine::Rect{0, 0, 3, 2}));
  EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(KestoUtils::GetSprite("none"), nullptr);
}

TEST_F(Pictures, CaptureIsScreenSizedReusedAndKeepsAlphaOnlyWhenTransparent) {
  InstallHost();
  TexturePtr first = KestoUtils::CaptureScreen(camera_, false, 3);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width, 4);
  EXPECT_EQ(first->height, 3);
  EXPECT_EQ(masks_.back(), 3) << "the mask given applies to the capture";
  EXPECT_EQ(camera_->cullingMask, -1) << "and not to the camera";
  // The fake host wrote alpha 128, so 255 shows that an opaque capture overwrites the alpha.
  EXPECT_EQ(first->pixels[3], 255);
  // Pixel 5 starts at byte 20 and still holds red 5: only the alpha was overwritten.
  EXPECT_EQ(first->pixels[5 * 4], 5);

  // This compares pointers. A caller that keeps a capture therefore shares its texture with the
  // next capture of the same size.
  EXPECT_EQ(KestoUtils::DoSnapshot(), first) << "the same size reuses the capture";
  // The mask 3 of the earlier capture does not carry over to the snapshot.
  EXPECT_EQ(masks_.back(), -1);
  TexturePtr transparent = KestoUtils::CaptureScreen(camera_, true, -1);
  EXPECT_EQ(transparent->pixels[3], 128);
  // The 4 by 3 texture no longer fits, so the next capture has to follow the new screen size.
  world_.Get<engine::Screen>().SetSize(2, 2);
  TexturePtr resized = KestoUtils::CaptureScreen(camera_, true, -1);
  EXPECT_EQ(resized->width, 2);
}

TEST_F(Pictures, TakePhotoLeavesTheInterfaceOutAndSavesTheShot) {
  InstallHost();
  // A mask other than -1 shows that the photo starts from the camera's own mask and restores that
  // very value.
  camera_->cullingMask = 0xff;
  TexturePtr photo = KestoUtils::TakePhoto();
  ASSERT_NE(photo, nullptr);
  // Just the interface bit is cleared. If the layer were 5, for example, 0xff would become 0xdf.
  EXPECT_EQ(masks_.back(), 0xff & ~(1 << kUILayer));
  EXPECT_EQ(camera_->cullingMask, 0xff);
  EXPECT_EQ(KestoUtils::lastTakePhotoTexture(), photo);
  // The caller passes no name, so the photo is stored under this fixed one.
  EXPECT_TRUE(world_.resources().PersistentExists("screenShot.png"));

  TexturePtr next = KestoUtils::TakePhoto();
  // Unlike CaptureScreen, which reuses its texture, so a photo someone still holds is not drawn
  // over.
  EXPECT_NE(next, photo) << "each photo is a picture of its own";
  EXPECT_EQ(KestoUtils::lastTakePhotoTexture(), next);
}

TEST_F(Pictures, SnapshootRendersAtTheSizeAskedAndScales) {
  InstallHost();
  // 8 by 4 differs from the 4 by 3 screen, which shows that the size comes from the arguments.
  TexturePtr shot = QJUtils::Snapshoot(camera_, 8, 4);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 8);
  EXPECT_EQ(shot->height, 4);
  // Renders at 8 by 4 and returns a picture a quarter as large each way.
  TexturePtr scaled = QJUtils::Snapshoot(camera_, 8, 4, 2, 1);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->width, 2);
  EXPECT_EQ(scaled->height, 1);
  EXPECT_EQ(QJUtils::Snapshoot(nullptr, 8, 4), nullptr);
}

TEST_F(Pictures, WorldToUIPointProjectsThroughTheMainCamera) {
  world_.Get<engine::Screen>().SetSize(720, 1280);
  engine::GameObject* canvasObject = world_.CreateGameObject<engine::RectTransform>("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* target = world_.CreateGameObject("Target");
  // Straight ahead of a camera that was never moved, so it projects to the middle of the 720 by
  // 1280 screen: 360, 640.
  target->transform()->SetPosition({0, 0, 10});
  const engine::Vec3 point = KestoUtils::WorldToUIPoint(canvas, target);
  EXPECT_NEAR(point.x, 360, 0.01);
  EXPECT_NEAR(point.y, 640, 0.01);
  // Without a canvas the answer is the zero vector.
  EXPECT_EQ(KestoUtils::WorldToUIPoint(nullptr, target), (engine::Vec3{}));
}

}  // namespace
