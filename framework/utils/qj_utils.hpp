#pragma once
// The framework's object helpers, used by nearly every panel: objects from templates, lookups
// of descendants by exact name, streaming-asset texts, the settings screen's music, sound and
// vibration switches, the system language and the click debounce. Static members only; they
// work on the active world.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "framework/utils/texture.hpp"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class QJUtils {
 public:
  // ---- objects from templates (null, with the engine's error, when the path has none)
  // At the scene root.
  static engine::GameObject* Instantiate(std::string_view path);
  // Under `parent`, keeping the template's local placement.
  static engine::GameObject* Instantiate(std::string_view path, engine::GameObject* parent);
  // At the root, then placed under `parent` with AddChild.
  static engine::GameObject* Instantiate(std::string_view path, engine::GameObject* parent, engine::Vec3 localPos,
                                         engine::Quat localRotation, engine::Vec3 localScale);
  // Makes `child` a child of `parent` (a root when null), then sets its local position,
  // rotation and scale in this order; yields `child`.
  static engine::GameObject* AddChild(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localPos,
                                      engine::Quat localRotation, engine::Vec3 localScale);
  static engine::GameObject* AddChild(engine::GameObject* child, engine::GameObject* parent);
  static engine::GameObject* CreateObject(const std::string& name, engine::GameObject* parent);
  static engine::GameObject* CreateObject(const std::string& name, engine::GameObject* parent, engine::Vec3 localPos,
                                          engine::Quat localRotation, engine::Vec3 localScale);
  // Instantiate(path, parent), then every text label at or below the new object whose object
  // name begins with "@" takes the string-table row of that name; labels without a row keep
  // their text.
  static engine::GameObject* InstantiateDump(std::string_view path, engine::GameObject* parent);

  // ---- lookups by exact name (nothing when missing; the searched object itself never matches)
  // `parent` is an active object's name or slash path; then as the next one.
  static engine::GameObject* FindObject(std::string_view parent, std::string_view go);
  static engine::GameObject* FindObject(engine::GameObject* parentObject, std::string_view go);
  // The first direct child of that name, in child order.
  static engine::GameObject* FindObjectByName(engine::GameObject* parent, std::string_view name);
  // The direct children first; then each child in order is searched the same way, and the
  // first match wins. Inactive objects count.
  static engine::GameObject* FindObjectByNameInAllChildren(engine::GameObject* parent, std::string_view name);
  template <class T>
  static T* FindComponent(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = FindObjectByNameInAllChildren(root, name);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // ---- files and the device
  // The whole text of a streaming asset; nothing when it is missing, empty or unreadable, or
  // when the path would leave the streaming root (absolute, "..", empty steps).
  static std::optional<std::string> ReadStreamingAssets(std::string_view path);
  // "chinese", "english", "japanese", ... (see system_language.hpp).
  static std::string GetLanguage();

  // ---- the settings screen's switches. The music and sound ones read true when muted, and
  // every write flips the mute whatever value is written (the settings buttons toggle them).
  static bool IsOpenMusicEffect();
  static void SetIsOpenMusicEffect(bool ignored);
  static bool IsOpenSoundEffect();
  static void SetIsOpenSoundEffect(bool ignored);
  // True when vibration is off ("is_vibrate_on" 0; absent reads as 1). A write stores 0 for
  // true, 1 for false, and saves the preference store at once.
  static bool IsOpenVibrateEffect();
  static void SetIsOpenVibrateEffect(bool off);

  // ---- debounce on real time (see click_debounce.hpp)
  static bool CanClick(std::string_view key, float t);
  static bool CanClick(float t) { return CanClick("_default_", t); }

  // ---- screen and canvas
  // The canvas on the scene object "Canvas", or null.
  static engine::Canvas* RootCanvas();
  static std::vector<engine::Vec2> V3sToV2s(std::span<const engine::Vec3> points);
  static std::vector<engine::Vec3> V2sToV3s(std::span<const engine::Vec2> points);
  // The safe area as fractions of the screen.
  static float safeAreaLeft();
  static float safeAreaTop();
  static float safeAreaRight();
  static float safeAreaBottom();

  // ---- pictures (need the host's renderer; see texture_host.hpp)
  static TexturePtr Snapshoot(engine::Camera* camera, int w, int h);
  // Rendered at w x h, the lower-left part the size of the "Canvas" object's rectangle read,
  // then scaled to targetW x targetH.
  static TexturePtr Snapshoot(engine::Camera* camera, int w, int h, int targetW, int targetH);
  static TexturePtr ScaleTexture(const Texture2D* source, int targetWidth, int targetHeight);
};
