/*
 * Turns RGBA pixels into PNG bytes and picture bytes back into RGBA, without touching the disk.
 * Encoding wraps the caller's pixels in a surface and lets SDL_image write into a stream that
 * appends to a vector; decoding reads from the caller's memory and converts whatever was loaded to
 * one fixed layout. Failures come back as an empty optional, with nothing logged.
 */
#include "engine/backend/sdl/png_codec.hpp"

#include <climits>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/sdl_runtime.hpp"

namespace engine {

namespace {

// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* GrowingStream(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream borrows the vector, which must outlive it; closing leaves the bytes in place.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    // Only asking where the end is makes sense for a stream that only grows.
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("the picture stream only appends");
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    // SDL passes an item size and an item count, and expects the number of items back, not bytes.
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    // SDL_RWclose leaves freeing the stream object to this callback.
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaPicture& picture, bool withAlpha) {
  // The size must match exactly because the surface reads straight from the vector: a 2 x 3
  // picture needs 24 bytes. Widening before multiplying keeps large sizes from overflowing int.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4)
    return std::nullopt;
  SdlRuntime runtime(0, false, true);
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                         picture.width, picture.height, 32, picture.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return std::nullopt;
  // With alpha this is the same surface under a second name, hence the comparison before freeing
  // it below.
  SDL_Surface* encoded = withAlpha ? rgba : SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
  std::vector<std::uint8_t> bytes;
  bool ok = false;
  if (encoded)
    if (SDL_RWops* stream = GrowingStream(bytes)) ok = IMG_SavePNG_RW(encoded, stream, 1) == 0;
  if (encoded && encoded != rgba) SDL_FreeSurface(encoded);
  SDL_FreeSurface(rgba);
  if (!ok || bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<RgbaPicture> DecodePicture(std::span<const std::uint8_t> bytes) {
  // SDL takes the length as an int, so anything longer is refused rather than cut by the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  SdlRuntime runtime(0, false, true);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, whether or not loading works.
  SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  RgbaPicture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row, since the surface's pitch may include padding that the packed result does
  // not have.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace engine
