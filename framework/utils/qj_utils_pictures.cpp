/*
 * Captures a camera's view through the world's TextureHost and, for the longer Snapshoot, crops
 * and rescales the result. Both captures share Render, which checks its input and answers null
 * when no picture can be made.
 */
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "framework/utils/qj_utils.hpp"
#include "framework/utils/texture_host.hpp"

namespace {

TexturePtr Render(engine::Camera* camera, int w, int h, const char* what) {
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  if (!camera || w < 1 || h < 1) {
    world->log().Warning(std::string(what) + ": no camera or an empty size");
    return nullptr;
  }
  // A missing host has already been logged by RequireTextureHost, so null is simply passed on.
  TextureHost* host = RequireTextureHost(*world, what);
  return host ? host->Render(*camera, w, h, camera->cullingMask) : nullptr;
}

}  // namespace

TexturePtr QJUtils::Snapshoot(engine::Camera* camera, int w, int h) { return Render(camera, w, h, "Snapshoot"); }

TexturePtr QJUtils::Snapshoot(engine::Camera* camera, int w, int h, int targetW, int targetH) {
  TexturePtr shot = Render(camera, w, h, "Snapshoot");
  if (!shot) return nullptr;
  // The whole picture is the fallback when there is no "Canvas" object or its transform is not a
  // RectTransform.
  int readW = shot->width, readH = shot->height;
  // Active() needs no check here, since Render yields a picture only when a world is active.
  if (engine::GameObject* canvas = engine::World::Active()->Find("Canvas"))
    if (auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform())) {
      // The cast drops the fraction, so a canvas 1080.7 wide reads 1080 pixels.
      readW = static_cast<int>(rect->rect().width);
      readH = static_cast<int>(rect->rect().height);
    }
  TexturePtr read = CropLowerLeft(*shot, readW, readH);
  return ScaleTexture(read.get(), targetW, targetH);
}

TexturePtr QJUtils::ScaleTexture(const Texture2D* source, int targetWidth, int targetHeight) {
  return ScaleBilinear(source, targetWidth, targetHeight);
}
