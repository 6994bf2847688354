/*
 * Creates and places scene objects, finds descendants by name, and passes settings, debounce and
 * screen queries on to the active world. Placement with explicit values is done in one AddChild
 * overload, which the other placing calls reach. Present filters out null and dead objects before
 * their transforms are used, and a missing world gives a plain fallback such as null, false or
 * zero insets. The vibration switch is kept in the world's preferences, while the music and sound
 * mutes are held by SampleSound2D.
 */
#include "framework/utils/qj_utils.hpp"

#include "data/config/string_template.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/utils/click_debounce.hpp"
#include "framework/utils/system_language.hpp"

namespace {

// Saved preferences are stored under this text, so changing it makes existing players fall back to
// the default of 1.
constexpr const char* kVibrateKey = "is_vibrate_on";

struct QJUtilsState {
  ClickDebounce s_canClickLastTimeMap;
};

// A parent decides the world even when it is no longer alive; the active world is used only when
// there is no parent at all.
engine::World* WorldFor(const engine::GameObject* object) {
  return object ? &object->world() : engine::World::Active();
}

bool Present(const engine::GameObject* object) { return object && object->alive(); }

}  // namespace

// ---------------------------------------------------------------- objects from templates

engine::GameObject* QJUtils::Instantiate(std::string_view path) { return Instantiate(path, nullptr); }

engine::GameObject* QJUtils::Instantiate(std::string_view path, engine::GameObject* parent) {
  engine::World* world = WorldFor(parent);
  if (!world) return nullptr;
  // A dead parent counts as none here, so the new object lands at the root of that parent's world.
  return engine::Instantiate(*world, path, Present(parent) ? parent->transform() : nullptr, false);
}

engine::GameObject* QJUtils::Instantiate(std::string_view path, engine::GameObject* parent, engine::Vec3 localPos,
                                         engine::Quat localRotation, engine::Vec3 localScale) {
  return AddChild(Instantiate(path), parent, localPos, localRotation, localScale);
}

engine::GameObject* QJUtils::AddChild(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localPos,
                                      engine::Quat localRotation, engine::Vec3 localScale) {
  // A null child is handed straight back, which lets the creation calls pass on a failed
  // Instantiate without checking it themselves.
  if (!Present(child)) return child;
  engine::Transform* t = child->transform();
  // Parenting comes first because the three values that follow are relative to the new parent.
  t->SetParent(Present(parent) ? parent->transform() : nullptr, false);
  t->SetLocalPosition(localPos);
  t->SetLocalRotation(localRotation);
  t->SetLocalScale(localScale);
  return child;
}

engine::GameObject* QJUtils::AddChild(engine::GameObject* child, engine::GameObject* parent) {
  // This overload resets the child's placement to zero, no rotation and unit scale. Use
  // Instantiate(path, parent) instead when the template's own placement has to survive.
  return AddChild(child, parent, {}, engine::Quat::identity(), {1, 1, 1});
}

engine::GameObject* QJUtils::CreateObject(const std::string& name, engine::GameObject* parent) {
  return CreateObject(name, parent, {}, engine::Quat::identity(), {1, 1, 1});
}

engine::GameObject* QJUtils::CreateObject(const std::string& name, engine::GameObject* parent, engine::Vec3 localPos,
                                          engine::Quat localRotation, engine::Vec3 localScale) {
  engine::World* world = WorldFor(parent);
  if (!world) return nullptr;
  return AddChild(world->CreateGameObject(name), parent, localPos, localRotation, localScale);
}

engine::GameObject* QJUtils::InstantiateDump(std::string_view path, engine::GameObject* parent) {
  engine::GameObject* made = Instantiate(path, parent);
  if (!made) return nullptr;
  for (engine::Text* label : made->GetComponentsInChildren<engine::Text>(true)) {
    const std::string& name = label->gameObject()->name();
    // The "@" stays part of the lookup key: a label object named "@ok" asks the string table for
    // "@ok", not "ok".
    if (!name.starts_with('@')) continue;
    if (const StringTemplate* row = StringTemplate::Tem(name)) label->text = row->text;
  }
  return made;
}

// ---------------------------------------------------------------- lookups

engine::GameObject* QJUtils::FindObject(std::string_view parent, std::string_view go) {
  engine::World* world = engine::World::Active();
  // A parent that is not found arrives as null in the overload below, which answers null.
  return world ? FindObject(world->Find(parent), go) : nullptr;
}

engine::GameObject* QJUtils::FindObject(engine::GameObject* parentObject, std::string_view go) {
  if (!Present(parentObject)) return nullptr;
  return FindObjectByNameInAllChildren(parentObject, go);
}

engine::GameObject* QJUtils::FindObjectByName(engine::GameObject* parent, std::string_view name) {
  if (!Present(parent)) return nullptr;
  // Dead children are passed over even when the name fits, so a live sibling of the same name
  // further on can still be found.
  for (engine::Transform* child : parent->transform()->children())
    if (child->gameObject()->alive() && child->gameObject()->name() == name) return child->gameObject();
  return nullptr;
}

engine::GameObject* QJUtils::FindObjectByNameInAllChildren(engine::GameObject* parent, std::string_view name) {
  if (!Present(parent)) return nullptr;
  // FindDeep searches in this very order: a node's own children before the first child's.
  engine::Transform* found = parent->transform()->FindDeep(name);
  return found ? found->gameObject() : nullptr;
}

// ---------------------------------------------------------------- files and the device

std::optional<std::string> QJUtils::ReadStreamingAssets(std::string_view path) {
  engine::World* world = engine::World::Active();
  if (!world) return std::nullopt;
  // The streaming reads refuse, with a warning, any path that could leave their root.
  std::optional<std::string> text = world->resources().ReadStreamingText(path);
  // Empty text is turned into no value, so a caller that gets a result can count on at least one
  // byte.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::string QJUtils::GetLanguage() { return SystemLanguageName(); }

// ---------------------------------------------------------------- switches

bool QJUtils::IsOpenMusicEffect() { return SampleSound2D::IsBackgroundMute(); }

// The argument is ignored and the current mute is flipped, so two calls with the same value cancel
// out. To reach a given state, read IsOpenMusicEffect first and call this only when it differs.
void QJUtils::SetIsOpenMusicEffect(bool) { SampleSound2D::SetIsBackgroundMute(!SampleSound2D::IsBackgroundMute()); }

bool QJUtils::IsOpenSoundEffect() { return SampleSound2D::IsSoundEffectMute(); }

void QJUtils::SetIsOpenSoundEffect(bool) {
  SampleSound2D::SetIsSoundEffectMute(!SampleSound2D::IsSoundEffectMute());
}

bool QJUtils::IsOpenVibrateEffect() {
  engine::World* world = engine::World::Active();
  // The stored number means "vibration on" while the result means "off", hence the comparison with
  // 0. With the key absent, or with no world, the answer is false, so vibration counts as on.
  return world && world->prefs().GetInt(kVibrateKey, 1) == 0;
}

void QJUtils::SetIsOpenVibrateEffect(bool off) {
  engine::World* world = engine::World::Active();
  if (!world) return;
  // Inverted to match the read above: writing true stores 0, and IsOpenVibrateEffect then gives
  // true.
  world->prefs().SetInt(kVibrateKey, off ? 0 : 1);
  world->prefs().Save();
}

// ---------------------------------------------------------------- debounce

bool QJUtils::CanClick(std::string_view key, float t) {
  engine::World* world = engine::World::Active();
  // Without a world there is nowhere to keep click times, so the click is let through.
  if (!world) return true;
  // The click times belong to the world, and callers that pass the same key share an entry; the
  // overload without a key puts all its callers under "_default_".
  return world->Get<QJUtilsState>().s_canClickLastTimeMap.CanClick(key, t, RealTimeSinceStartup());
}

// ---------------------------------------------------------------- screen and canvas

engine::Canvas* QJUtils::RootCanvas() {
  engine::World* world = engine::World::Active();
  engine::GameObject* canvas = world ? world->Find("Canvas") : nullptr;
  // Looked up again on every call, so the result follows scene changes; it is null too when the
  // object has no Canvas component.
  return canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
}

std::vector<engine::Vec2> QJUtils::V3sToV2s(std::span<const engine::Vec3> points) {
  std::vector<engine::Vec2> out;
  out.reserve(points.size());
  // z is dropped here and V2sToV3s fills in 0, so a trip there and back turns (1, 2, 3) into (1,
  // 2, 0).
  for (const engine::Vec3& p : points) out.push_back({p.x, p.y});
  return out;
}

std::vector<engine::Vec3> QJUtils::V2sToV3s(std::span<const engine::Vec2> points) {
  std::vector<engine::Vec3> out;
  out.reserve(points.size());
  for (const engine::Vec2& p : points) out.push_back({p.x, p.y, 0.0f});
  return out;
}

namespace {

// Holds the raw safe area and the screen size in the same units; the division into fractions is
// left to the four accessors.
struct SafeFractions {
  engine::Rect area;
  float width = 1, height = 1;
};

SafeFractions Safe() {
  engine::World* world = engine::World::Active();
  // A unit area on a unit screen makes all four insets come out as 0: the left is 0 / 1 and the
  // right is 1 - (0 + 1) / 1.
  if (!world) return {{0, 0, 1, 1}, 1, 1};
  const engine::Screen& screen = world->Get<engine::Screen>();
  return {screen.safeArea(), static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

}  // namespace

float QJUtils::safeAreaLeft() {
  const SafeFractions s = Safe();
  return s.area.x / s.width;
}

float QJUtils::safeAreaTop() {
  const SafeFractions s = Safe();
  return s.area.y / s.height;
}

float QJUtils::safeAreaRight() {
  const SafeFractions s = Safe();
  // An inset measured from the far edge, not a position. On a screen 1000 wide with a safe area at
  // x 50 and 900 wide, the left gives 50 / 1000 = 0.05 and this gives 1 - 950 / 1000 = 0.05.
  return 1.0f - (s.area.x + s.area.width) / s.width;
}

float QJUtils::safeAreaBottom() {
  const SafeFractions s = Safe();
  return 1.0f - (s.area.y + s.area.height) / s.height;
}
