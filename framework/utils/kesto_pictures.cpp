// KestoUtils' picture files, captures and XML records. Files live below the persistent-data
// root and every path goes through the root's safe join; pictures are encoded, decoded and
// captured by the host's renderer (a headless world has none: those calls log and yield
// nothing). The reusable render target of a capture is the renderer's own business.
#include <filesystem>
#include <string>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/world/camera.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/texture_host.hpp"

namespace {

// Fetched from the active world with Get, so CaptureScreen, TakePhoto and lastTakePhotoTexture all
// work on the same two pictures.
struct KestoCaptureState {
  // A copy of its own, apart from the capture cache, so a later CaptureScreen cannot draw over the
  // photo.
  TexturePtr lastTakePhotoTexture;
  TexturePtr s_lastCSTexture;  // the last capture, screen-sized, reused while the size holds
  std::string s_lastCSFromFileName;
};

// The suffix is added whatever the name holds: "icon" gives "icon.png", and "icon.png" gives
// "icon.png.png".
std::string PngName(std::string_view name) { return std::string(name) + ".png"; }

}  // namespace

// ---------------------------------------------------------------- picture files

bool KestoUtils::SaveTexture(const Texture2D* texture, std::string_view path) {
  engine::World* world = engine::World::Active();
  if (!world || !texture) return false;
  TextureHost* host = RequireTextureHost(*world, "KestoUtils.SaveTexture");
  if (!host) return false;
  // Encoding comes before any write, so a picture that cannot be encoded leaves a file already at
  // the path as it was.
  std::optional<engine::Bytes> png = host->EncodePng(*texture);
  if (!png) {
    world->log().Warning("KestoUtils.SaveTexture: the picture could not be encoded for " + std::string(path));
    return false;
  }
  return world->resources().WritePersistent(path, *png);
}

TexturePtr KestoUtils::GetTexture(std::string_view path) {
  engine::World* world = engine::World::Active();
  // The file is looked for before the renderer is asked for, so a missing picture yields null
  // without a complaint about the host.
  if (!world || !world->resources().PersistentExists(path)) return nullptr;
  TextureHost* host = RequireTextureHost(*world, "KestoUtils.GetTexture");
  if (!host) return nullptr;
  std::optional<engine::Bytes> bytes = world->resources().ReadPersistentBytes(path);
  // The read can still fail after the existence check; that and a missing file both come back as
  // null.
  return bytes ? host->DecodeImage(*bytes) : nullptr;
}

bool KestoUtils::RemoveTexture(std::string_view path) {
  engine::World* world = engine::World::Active();
  // False covers a file that was not there as well as a failed delete. No renderer is needed, so
  // this works in a headless world too.
  if (!world || !world->resources().PersistentExists(path)) return false;
  return world->resources().DeletePersistent(path);
}

bool KestoUtils::RenameTexture(std::string_view from, std::string_view to) {
  engine::World* world = engine::World::Active();
  if (!world || !world->resources().PersistentExists(from)) return false;
  // The rename runs on real file-system paths, so both names are resolved first and a refusal of
  // either one stops the call before the disk is touched.
  std::optional<std::filesystem::path> source = world->resources().PersistentPath(from);
  std::optional<std::filesystem::path> target = world->resources().PersistentPath(to);
  if (!source || !target) return false;
  std::error_code error;
  // The rename itself makes no directories, so moving "a.png" to "shots/a.png" needs "shots" made
  // first. A directory that already exists is no error.
  std::filesystem::create_directories(target->parent_path(), error);
  // Both steps share one error code and the second runs only when the first succeeded, so the
  // message logged below belongs to the step that failed. A file already at the target is
  // replaced.
  if (!error) std::filesystem::rename(*source, *target, error);
  if (error) {
    world->log().Warning("KestoUtils.RenameTexture: " + std::string(from) + " -> " + std::string(to) + ": " +
                         error.message());
    return false;
  }
  return true;
}

bool KestoUtils::SaveTextureToPersistent(const Texture2D* texture, std::string_view name) {
  return SaveTexture(texture, PngName(name));
}

TexturePtr KestoUtils::GetTextureFrom(std::string_view name) { return GetTexture(PngName(name)); }

bool KestoUtils::RemoveTextureToPersistent(std::string_view name) { return RemoveTexture(PngName(name)); }

bool KestoUtils::RenameTexturePersistent(std::string_view from, std::string_view to) {
  return RenameTexture(PngName(from), PngName(to));
}

engine::SpritePtr KestoUtils::GetSprite(std::string_view name) {
  // The picture is decoded just to prove it exists and to learn its size; the sprite keeps the
  // file's path, not this texture.
  TexturePtr texture = GetTextureFrom(name);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::string(name);
  // Active() is used unchecked here because GetTextureFrom yields a texture only when a world is
  // active.
  if (auto file = engine::World::Active()->resources().PersistentPath(PngName(name)))
    sprite->texturePath = file->string();
  const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
  // The rectangle covers the whole picture: a 64 by 32 file gives {0, 0, 64, 32} and a size of
  // {64, 32}.
  sprite->textureRect = {0, 0, w, h};
  sprite->size = {w, h};
  sprite->pivot = {0.5f, 0.5f};
  return sprite;
}

// ---------------------------------------------------------------- XML records

bool KestoUtils::SaveToXml(std::string_view filePath, const IXmlSerializable* object) {
  engine::World* world = engine::World::Active();
  if (!world || !object) return false;
  // ReadXmlFile adds the same suffix, so callers pass the path without it to both saving and
  // loading.
  const std::string path = std::string(filePath) + ".xml";
  world->log().Info("SaveToXml: " + path);
  return world->resources().WritePersistentText(path, object->ToXml());
}

std::optional<std::string> KestoUtils::ReadXmlFile(std::string_view filePath) {
  engine::World* world = engine::World::Active();
  const std::string path = std::string(filePath) + ".xml";
  // LoadFromXml turns this nullopt into a null object, so a record never saved is not an error.
  if (!world || !world->resources().PersistentExists(path)) return std::nullopt;
  return world->resources().ReadPersistentText(path);
}

// ---------------------------------------------------------------- captures

TexturePtr KestoUtils::CaptureScreen(engine::Camera* camera, bool isTransparent, int cullingMask) {
  // The camera is drawn into a picture from the host, which is then copied into the cached
  // texture. Callers receive the cache itself, so the next capture of the same size and format
  // overwrites the pixels they hold; TakePhoto copies for that reason.
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  if (!camera) {
    world->log().Warning("KestoUtils.CaptureScreen: no camera");
    return nullptr;
  }
  TextureHost* host = RequireTextureHost(*world, "KestoUtils.CaptureScreen");
  if (!host) return nullptr;
  const engine::Screen& screen = world->Get<engine::Screen>();
  // As a mask -1 would have every bit set, but here it means "use the camera's own mask". The
  // choice is passed as an argument, so the camera is not changed.
  TexturePtr drawn =
      host->Render(*camera, screen.width(), screen.height(), cullingMask != -1 ? cullingMask : camera->cullingMask);
  // Leaving before the cache is touched keeps the previous capture intact when drawing fails.
  if (!drawn) return nullptr;

  KestoCaptureState& state = world->Get<KestoCaptureState>();
  const TextureFormat format = isTransparent ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  // A reference, so the assignment below replaces the pointer held in the state. Holders of the
  // old texture keep it alive through their own pointers.
  TexturePtr& cache = state.s_lastCSTexture;
  // The format counts as well as the size: an opaque capture followed by a transparent one at the
  // same size makes a new texture.
  if (!cache || cache->width != screen.width() || cache->height != screen.height() || cache->format != format)
    cache = std::make_shared<Texture2D>(screen.width(), screen.height(), format);
  for (int y = 0; y < cache->height; ++y)
    for (int x = 0; x < cache->width; ++x) cache->SetPixel(x, y, drawn->GetPixel(x, y));
  state.s_lastCSFromFileName.clear();
  return cache;
}

TexturePtr KestoUtils::DoSnapshot() {
  engine::World* world = engine::World::Active();
  // With no main camera a null goes on to CaptureScreen, which logs it and yields null.
  return world ? CaptureScreen(engine::Camera::main(*world), false, -1) : nullptr;
}

TexturePtr KestoUtils::TakePhoto() {
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  engine::Camera* camera = engine::Camera::main(*world);
  if (!camera) {
    world->log().Warning("KestoUtils.TakePhoto: no main camera");
    return nullptr;
  }
  // The UI layer's bit is cleared on the camera for one capture. Were kUILayer 5, a mask of 0x21
  // would become 0x01.
  const int mask = camera->cullingMask;
  camera->cullingMask = mask & ~(1 << kUILayer);
  // The -1 makes CaptureScreen read the camera's mask, which is the one just narrowed.
  TexturePtr shot = CaptureScreen(camera, false, -1);
  // Restored before the result is checked, so a failed capture does not leave the camera without
  // its UI layer.
  camera->cullingMask = mask;
  if (!shot) return nullptr;
  KestoCaptureState& state = world->Get<KestoCaptureState>();
  state.lastTakePhotoTexture = std::make_shared<Texture2D>(*shot);
  // The outcome of the save is not passed on: the photo is kept and returned even when the file
  // could not be written.
  SaveTextureToPersistent(state.lastTakePhotoTexture.get(), "screenShot");
  return state.lastTakePhotoTexture;
}

TexturePtr KestoUtils::lastTakePhotoTexture() {
  engine::World* world = engine::World::Active();
  // Null until a TakePhoto has succeeded in this world; a later failed one leaves the earlier
  // photo in place.
  return world ? world->Get<KestoCaptureState>().lastTakePhotoTexture : nullptr;
}

engine::Vec3 KestoUtils::WorldToUIPoint(engine::Canvas* canvas, engine::GameObject* worldGo) {
  engine::World* world = engine::World::Active();
  if (!world) return {};
  engine::Camera* camera = engine::Camera::main(*world);
  // Failure yields the zero vector, which a caller cannot tell from a real point at the origin;
  // the warning is the only sign.
  if (!canvas || !worldGo || !worldGo->alive() || !camera) {
    world->log().Warning("KestoUtils.WorldToUIPoint: no canvas, object or main camera");
    return {};
  }
  // World to screen, then screen to canvas. The depth in screen.z is dropped, and the z returned
  // is the canvas's own local one.
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldGo->transform()->position());
  const engine::Vec2 point = canvas->ScreenToCanvasPoint({screen.x, screen.y});
  return {point.x, point.y, canvas->transform()->localPosition().z};
}
