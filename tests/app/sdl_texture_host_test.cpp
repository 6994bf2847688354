// The program's texture host: captures and picture files made by the game's utilities are
// real PNG files drawn by the renderer.
#include "app/sdl_texture_host.hpp"

#include <gtest/gtest.h>

#include "engine/backend/sdl/png_codec.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"
#include "framework/ui/screen_shot.hpp"
#include "framework/utils/kesto_utils.hpp"

namespace {

// Installs the SDL texture host in a test world and checks it through the game code that uses it:
// a screen capture, a texture saved and loaded again, and bytes that are no picture. The fixture
// sets a plain camera background under a canvas covered in red, so a capture that took in the
// canvas would give itself away by colour.
class TextureHostWorld : public ::testing::Test {
 protected:
  TextureHostWorld() {
    InstallTextureHost(d.world(), MakeSdlTextureHost(d.world()));
    // A camera that sees nothing but its background, and a canvas over it, which a capture of
    // the camera's view leaves out.
    engine::Instantiate(d.world(), nlohmann::json::parse(R"({
      "name": "Main Camera", "tag": "MainCamera",
      "components": [{"type": "Camera", "backgroundColor": "#2050a0"}]})"));
    engine::Instantiate(d.world(), nlohmann::json::parse(R"({
      "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [{"name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "Image", "color": "#ff0000"}]}]})"));
    d.Frames(1);
  }

  std::optional<engine::RgbaPicture> ReadPersistent(std::string_view name) {
    std::optional<engine::Bytes> bytes = d.world().resources().ReadPersistentBytes(name);
    // The size is tested first, so that begin() + 8 stays inside the bytes. Checking the signature
    // apart from decoding turns away a file in another picture format.
    if (!bytes || bytes->size() < 8 || std::string(bytes->begin(), bytes->begin() + 8) != "\x89PNG\r\n\x1a\n")
      return std::nullopt;
    return engine::DecodePicture(*bytes);
  }

  engine::testing::Driver d;
};

TEST_F(TextureHostWorld, AScreenCaptureIsWrittenAsARealPng) {
  ScreenShot* shot = d.world().CreateGameObject("Shot")->AddComponent<ScreenShot>();
  ASSERT_TRUE(shot->ScreenShot1());
  std::optional<engine::RgbaPicture> picture = ReadPersistent(ScreenShot::kFileName);
  ASSERT_TRUE(picture) << "bg.png is a PNG file SDL reads back";
  EXPECT_EQ(picture->width, 720);
  EXPECT_EQ(picture->height, 1280);
  // Samples the first, middle and last pixel. With 720 x 1280 x 4 = 3686400 bytes, half is
  // 1843200, the start of row 640, so each offset falls on a red byte.
  for (std::size_t at : {std::size_t{0}, picture->rgba.size() / 2, picture->rgba.size() - 4}) {
    EXPECT_EQ(picture->rgba[at], 0x20);
    EXPECT_EQ(picture->rgba[at + 1], 0x50);
    EXPECT_EQ(picture->rgba[at + 2], 0xa0);
    EXPECT_EQ(picture->rgba[at + 3], 0xff);
  }
}

TEST_F(TextureHostWorld, APictureFileKeepsItsPixelsAndRowsThroughTheDisk) {
  Texture2D texture(3, 2);
  texture.SetPixel(0, 0, engine::Color{1, 0, 0, 1});         // lower-left
  texture.SetPixel(2, 1, engine::Color{0, 0, 1, 0.5f});      // upper-right, half seen
  ASSERT_TRUE(KestoUtils::SaveTextureToPersistent(&texture, "photo"));
  std::optional<engine::RgbaPicture> file = ReadPersistent("photo.png");
  ASSERT_TRUE(file);
  // Row 1, column 0 of a picture 3 wide is byte (1 x 3 + 0) x 4 = 12, the red value.
  EXPECT_EQ(file->rgba[(1 * 3 + 0) * 4], 255) << "the file's bottom row holds the lower-left pixel";

  TexturePtr back = KestoUtils::GetTextureFrom("photo");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 3);
  ASSERT_EQ(back->height, 2);
  // Comparing all pixels also covers the half-transparent one and the untouched ones.
  EXPECT_EQ(back->pixels, texture.pixels);
}

TEST_F(TextureHostWorld, BytesThatAreNoPictureDecodeToNothing) {
  TextureHost* host = RequireTextureHost(d.world(), "test");
  ASSERT_NE(host, nullptr);
  // Starts like a PNG and then breaks off, so a look at the first four bytes would not be enough
  // to reject it.
  const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_EQ(host->DecodeImage(junk), nullptr);
  EXPECT_EQ(host->DecodeImage({}), nullptr);
}

}  // namespace
