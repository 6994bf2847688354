/*
 * Lets the game's texture code capture the main camera's view, write textures as PNG and read
 * picture files, all through the SDL backend. Textures store their bottom row first and pictures
 * their top row first, so every path between the two flips the rows. The host keeps a reference to
 * the world it was made for, which must stay alive while the host is used.
 */
#include "app/sdl_texture_host.hpp"

#include <cstring>

#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/png_codec.hpp"
#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"

namespace {

// Texture rows go from the bottom up, picture rows from the top down.
engine::RgbaPicture ToPicture(const Texture2D& texture) {
  engine::RgbaPicture picture{texture.width, texture.height, {}};
  // Four bytes a pixel, widened before multiplying so that large sizes do not overflow int. In a
  // texture of height 3, row 0 lands in picture row 2.
  const size_t row = static_cast<size_t>(texture.width) * 4;
  picture.rgba.resize(row * static_cast<size_t>(texture.height));
  for (int y = 0; y < texture.height; ++y)
    std::memcpy(picture.rgba.data() + static_cast<size_t>(texture.height - 1 - y) * row,
                texture.pixels.data() + static_cast<size_t>(y) * row, row);
  return picture;
}

// Mirrors the rows with the same formula as ToPicture, so going there and back restores their
// order.
TexturePtr FromPicture(const engine::RgbaPicture& picture) {
  auto texture = std::make_shared<Texture2D>(picture.width, picture.height);
  const size_t row = static_cast<size_t>(picture.width) * 4;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(texture->pixels.data() + static_cast<size_t>(y) * row,
                picture.rgba.data() + static_cast<size_t>(picture.height - 1 - y) * row, row);
  return texture;
}

class SdlTextureHost final : public TextureHost {
 public:
  explicit SdlTextureHost(engine::World& world) : world_(world), renderer_(world.log()) {}

  TexturePtr Render(engine::Camera& camera, int width, int height, int cullingMask) override {
    // The renderer draws through the main camera: another camera's view is not drawn.
    if (&camera != engine::Camera::main(world_)) {
      world_.log().EngineWarning("texture host: only the main camera's view can be captured");
      return nullptr;
    }
    const int mask = camera.cullingMask;
    camera.cullingMask = cullingMask;
    engine::RgbImage image = renderer_.RenderToPixels(world_, false);
    // Put back before the empty test, so a failed capture also leaves the game's camera as it was.
    camera.cullingMask = mask;
    if (image.empty()) return nullptr;
    auto drawn = std::make_shared<Texture2D>(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        engine::Rgb p = image.At(x, image.height - 1 - y);
        std::uint8_t* out = drawn->pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        out[0] = p.r;
        out[1] = p.g;
        out[2] = p.b;
        // The drawn image carries no alpha, so a capture is fully opaque.
        out[3] = 255;
      }
    // The renderer is not told the requested size: a 720 by 1280 image wanted at 360 by 640 is
    // scaled afterwards.
    if (drawn->width == width && drawn->height == height) return drawn;
    return ScaleBilinear(drawn.get(), width, height);
  }

  std::optional<engine::Bytes> EncodePng(const Texture2D& texture) override {
    return engine::EncodePng(ToPicture(texture), texture.format == TextureFormat::RGBA32);
  }

  TexturePtr DecodeImage(std::span<const std::uint8_t> bytes) override {
    std::optional<engine::RgbaPicture> picture = engine::DecodePicture(bytes);
    // Bytes that do not decode give a null texture.
    return picture ? FromPicture(*picture) : nullptr;
  }

 private:
  engine::World& world_;
  engine::OffscreenRenderer renderer_;
};

}  // namespace

std::unique_ptr<TextureHost> MakeSdlTextureHost(engine::World& world) { return std::make_unique<SdlTextureHost>(world); }
