#pragma once
// Picture files in memory through SDL_image: PNG written from RGBA pixels, PNG or JPEG read
// back. For the captures and photo files a game keeps in its data folder.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Rows from the top, four bytes a pixel (red, green, blue, alpha).
struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The PNG file's bytes (with an alpha channel only when `withAlpha`); nothing when the picture
// is empty or SDL cannot encode it.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaPicture& picture, bool withAlpha);
// The picture in `bytes` (any format SDL_image reads); nothing when they are not a picture.
std::optional<RgbaPicture> DecodePicture(std::span<const std::uint8_t> bytes);

}  // namespace engine
