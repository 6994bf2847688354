#pragma once
// Small GIF files made in memory with giflib's encoder, for tests: frames of solid colours
// (or with a transparent hole), each with its own delay and disposal.
#include <gif_lib.h>

#include <cstdint>
#include <vector>

#include "engine/platform/bytes.hpp"

namespace engine::testing {

struct GifFixtureFrame {
  int left = 0, top = 0, width = 0, height = 0;  // 0 x 0: the whole screen
  int colour = 1;              // index into the palette below
  int delayCentiseconds = 10;
  int disposal = DISPOSAL_UNSPECIFIED;
  int transparent = NO_TRANSPARENT_COLOR;  // pixels of this index are left as they were
  bool interlaced = false;
};

// Palette: 0 black, 1 red, 2 green, 3 blue.
inline Bytes MakeGif(int width, int height, const std::vector<GifFixtureFrame>& frames) {
  struct Sink {
    static int Write(GifFileType* gif, const GifByteType* data, int size) {
      auto* out = static_cast<Bytes*>(gif->UserData);
      out->insert(out->end(), data, data + size);
      return size;
    }
  };
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, &Sink::Write, &error);
  if (!gif) return out;
  GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 2, 0, map);
  for (const GifFixtureFrame& f : frames) {
    GraphicsControlBlock control{f.disposal, false, f.delayCentiseconds, f.transparent};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    const int w = f.width ? f.width : width, h = f.height ? f.height : height;
    EGifPutImageDesc(gif, f.left, f.top, w, h, f.interlaced, nullptr);
    std::vector<GifPixelType> row(static_cast<std::size_t>(w), static_cast<GifPixelType>(f.colour));
    for (int y = 0; y < h; ++y) EGifPutLine(gif, row.data(), w);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

}  // namespace engine::testing
