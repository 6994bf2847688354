#pragma once
// General utilities: random integers and list picks, each RandomInt seeded afresh from the
// cryptographic source (so no two draws share a generator and none can be replayed from the
// world's seed); object lookups and template helpers; labels from the string table; picture
// files and captures (through the host's renderer, see texture_host.hpp); XML records.
// Static members only; they work on the active world.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"
#include "framework/utils/qj_utils.hpp"
#include "framework/utils/texture.hpp"
#include "framework/utils/xml_serializable.hpp"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class KestoUtils : public engine::Component {
 public:
  // The widest range RandomIntNotRepeat(min, max) lays out in full.
  static constexpr std::int64_t kMaxNotRepeatRange = std::int64_t{1} << 16;

  // ---- random numbers
  // Uniform from min to max, both included; the bounds may come in either order.
  static int RandomInt(int min, int max);
  // Four bytes of the cryptographic source as a little-endian signed 32-bit integer.
  static std::int32_t GetRandomSeed();
  template <class T>
  static T RandomList(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size()) - 1))];
  }
  // A value of the range that `set` does not hold yet, added to it. When the set holds every
  // value of the range it is emptied first. Members outside the range are not counted, and
  // the pick is made among the free values in one draw, so it ends whatever the set holds.
  static int RandomIntNotRepeat(int min, int max, std::set<int>& set);
  template <class T>
  static T RandomListNotRepeat(const std::vector<T>& list, std::set<int>& set) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(RandomIntNotRepeat(0, static_cast<int>(list.size()) - 1, set))];
  }
  // Every value of the range once, in the order drawn (empty, with a warning, for a range
  // wider than kMaxNotRepeatRange).
  static std::vector<int> RandomIntNotRepeat(int min, int max);
  // RandomInt(min, max), negated when a RandomInt(0, 1) drawn first gives 0.
  static int RandomIntOPP(int min, int max);
  static bool Hit() { return RandomInt(0, 1) == 1; }
  // True when `value` is in `set`; otherwise it is added and the answer is false.
  static bool IsExit(std::set<int>& set, int value) { return !set.insert(value).second; }
  // Fisher-Yates from the back, with one generator seeded from the wall clock.
  template <class T>
  static void Reshuffle(std::vector<T>& list) {
    std::vector<std::size_t> order = ShuffleOrder(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) std::swap(list[order[i]], list[list.size() - 1 - i]);
  }
  // One of the pieces between "|||", chosen by the world's random generator.
  static std::string GetRandomString(std::string_view str);

  // ---- lookups (the rules of the QJUtils members of these names)
  static engine::GameObject* FindObject(std::string_view parent, std::string_view go) {
    return QJUtils::FindObject(parent, go);
  }
  static engine::GameObject* FindObject(engine::GameObject* parentObject, std::string_view go) {
    return QJUtils::FindObject(parentObject, go);
  }
  static engine::GameObject* FindObjectByName(engine::GameObject* parent, std::string_view name) {
    return QJUtils::FindObjectByName(parent, name);
  }
  static engine::GameObject* FindObjectByNameInAllChildren(engine::GameObject* parent, std::string_view name) {
    return QJUtils::FindObjectByNameInAllChildren(parent, name);
  }
  template <class T>
  static T* FindComponent(engine::GameObject* root, std::string_view name) {
    return QJUtils::FindComponent<T>(root, name);
  }

  // ---- objects
  static engine::GameObject* InstantiateTemplate(std::string_view path);
  static engine::GameObject* InstantiateTemplate(std::string_view path, engine::GameObject* parent);
  // At the given world position and rotation, under `parent`.
  static engine::GameObject* InstantiateTemplate(std::string_view path, engine::Vec3 position, engine::Quat rotation,
                                                 engine::GameObject* parent);
  // Optionally gives `child` the layer of `parent`, makes it a child of `parent`, then local
  // scale one, no rotation, position zero; yields `child`.
  static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* child, bool layerFollowParent);
  static void ResetLocalPlacement(engine::GameObject* object);
  static void SetShown(engine::GameObject* object, bool isActive);
  static void DestoryAllChildren(engine::GameObject* parentObject);
  // Every text label at or below the object, inactive ones too, named "@key": its text
  // becomes the string table's row of that key, or the warning
  // "The String Key " + key + " is missing" is logged and the label left as it is.
  static void AutoSetLabel(engine::GameObject* object);
  static std::string GetLanguage() { return QJUtils::GetLanguage(); }
  // The same rule as QJUtils::CanClick, over a map of its own.
  static bool CanClick(std::string_view key, float t);
  static bool CanClick(float t) { return CanClick("_default_", t); }
  // The remote switch "isDebugAds" (true when not set).
  static bool IsDebugAds();

  // ---- picture files, below the persistent-data root (paths from there; a path that would
  // leave it is refused). Writing and reading pictures need the host's renderer.
  static bool SaveTexture(const Texture2D* texture, std::string_view path);
  static TexturePtr GetTexture(std::string_view path);
  static bool RemoveTexture(std::string_view path);
  static bool RenameTexture(std::string_view from, std::string_view to);
  // The same on name + ".png".
  static bool SaveTextureToPersistent(const Texture2D* texture, std::string_view name);
  static TexturePtr GetTextureFrom(std::string_view name);
  static bool RemoveTextureToPersistent(std::string_view name);
  static bool RenameTexturePersistent(std::string_view from, std::string_view to);
  // A sprite over the whole picture name + ".png", pivot at the centre; null without one.
  static engine::SpritePtr GetSprite(std::string_view name);

  // ---- XML records, at the persistent-data root as filePath + ".xml"
  static bool SaveToXml(std::string_view filePath, const IXmlSerializable* object);
  template <class T>
    requires std::derived_from<T, IXmlSerializable> && std::is_default_constructible_v<T>
  static std::unique_ptr<T> LoadFromXml(std::string_view filePath) {
    std::optional<std::string> text = ReadXmlFile(filePath);
    if (!text) return nullptr;
    auto object = std::make_unique<T>();
    if (!object->FromXml(*text)) return nullptr;
    return object;
  }
  static std::string Serializer(const IXmlSerializable* object) { return object ? object->ToXml() : std::string(); }

  // ---- captures (need the host's renderer)
  // The main camera without the "UI" layer, kept as lastTakePhotoTexture and saved as
  // "screenShot" in the persistent data.
  static TexturePtr TakePhoto();
  // The camera at screen size into the cached capture (alpha kept only when transparent);
  // a cullingMask other than -1 applies for this capture only.
  static TexturePtr CaptureScreen(engine::Camera* camera, bool isTransparent, int cullingMask);
  static TexturePtr DoSnapshot();
  static TexturePtr lastTakePhotoTexture();
  // The object's position seen by the main camera, in the canvas's units, with the canvas
  // rectangle's z.
  static engine::Vec3 WorldToUIPoint(engine::Canvas* canvas, engine::GameObject* worldGo);

  static void ShareMore() {}
  static void SetLocalizSprite(engine::GameObject*, std::string_view) {}
  static void BeginProfile(std::string_view) {}
  static void EndProfile(std::string_view) {}

 private:
  // The swaps of Reshuffle: element order[i] goes to position count - 1 - i.
  static std::vector<std::size_t> ShuffleOrder(std::size_t count);
  static std::optional<std::string> ReadXmlFile(std::string_view filePath);
};
