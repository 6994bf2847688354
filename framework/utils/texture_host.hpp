#pragma once
// What the utilities need of a renderer to capture the screen and to read and write picture
// files. The host that draws the game (the desktop window) installs one per world; a
// headless world has none, and every capture or picture-file operation then logs that it is
// not available and yields nothing (or false).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/platform/bytes.hpp"
#include "framework/utils/texture.hpp"

namespace engine {
class Camera;
class World;
}  // namespace engine

// The layer the interface templates put their objects on; photos leave it out.
inline constexpr int kUILayer = 5;

class TextureHost {
 public:
  virtual ~TextureHost() = default;
  // The camera's view drawn at width x height, with only the layers of `cullingMask`.
  virtual TexturePtr Render(engine::Camera& camera, int width, int height, int cullingMask) = 0;
  // The picture as a PNG file (with alpha only for RGBA32); empty when it cannot be encoded.
  virtual std::optional<engine::Bytes> EncodePng(const Texture2D& texture) = 0;
  // A picture file (PNG or JPEG) read back; null when the bytes are not a picture.
  virtual TexturePtr DecodeImage(std::span<const std::uint8_t> bytes) = 0;
};

void InstallTextureHost(engine::World& world, std::unique_ptr<TextureHost> host);
// The world's host, or null (logged under `what`, the operation that wanted it).
TextureHost* RequireTextureHost(engine::World& world, const char* what);
