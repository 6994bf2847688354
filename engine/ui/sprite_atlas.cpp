/*
 * Turns one atlas JSON document into a map of sprites by name and answers lookups in it. FromJson
 * builds each entry as a mutable Sprite, checks it, then gives it to Add, which holds it as shared
 * const data. A faulty entry costs only itself: it is logged and skipped while the rest of the
 * atlas still loads.
 */
#include "engine/ui/sprite_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/log.hpp"
#include "engine/scene/json_fields.hpp"

namespace engine {

namespace {

// Kept in the order of PlaceholderShape, one name for each value; a new shape needs its name at
// the same position.
constexpr const char* kShapeNames[] = {"rect", "roundrect", "circle", "diamond", "star"};

// Fills the placeholder half of a sprite; false just when the value is not an object. "size" goes
// to the sprite itself, so a placeholder's size replaces one taken earlier from "rect" or the
// entry's own "size".
bool ReadPlaceholder(const nlohmann::json& j, Sprite& s) {
  if (!j.is_object()) return false;
  s.hasPlaceholder = true;
  ReadEnum(j, "shape", kShapeNames, s.placeholder.shape);
  ReadField(j, "color", s.placeholder.color);
  ReadField(j, "glyph", s.placeholder.glyph);
  ReadField(j, "size", s.size);
  return true;
}

// Left, bottom, right, top: finite pixel widths.
bool IsBorder(const Vec4& b) {
  // The test is written as a negated >= so that NaN fails too; side < 0 would let it through.
  for (float side : {b.x, b.y, b.z, b.w})
    if (!(side >= 0.0f) || std::isinf(side)) return false;
  return true;
}

}  // namespace

SpritePtr MakeMissingSprite(std::string name, std::string path) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->path = std::move(path);
  s->hasPlaceholder = true;
  s->placeholder = {PlaceholderShape::Rect, Color{1, 0, 1, 1}, "?"};
  s->missing = true;
  return s;
}

SpriteAtlas SpriteAtlas::FromJson(std::string path, const nlohmann::json& doc, Log& log) {
  SpriteAtlas atlas(std::move(path));
  auto list = doc.is_object() ? doc.find("sprites") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_object()) {
    log.EngineWarning("sprite atlas '" + atlas.path_ + "' has no \"sprites\" object");
    return atlas;
  }
  for (auto it = list->begin(); it != list->end(); ++it) {
    const nlohmann::json& e = it.value();
    auto s = std::make_shared<Sprite>();
    s->name = it.key();
    s->path = atlas.path_ + "/" + it.key();
    bool ok = e.is_object();
    if (ok) {
      ReadField(e, "texture", s->texturePath);
      if (auto r = e.find("rect"); r != e.end()) {
        if (std::optional<Vec4> rect = ParseVec4(*r)) {
          s->textureRect = {rect->x, rect->y, rect->z, rect->w};
          s->size = {s->textureRect.width, s->textureRect.height};
        } else {
          ok = false;
        }
      }
      // Read after "rect": a rect of [0, 0, 32, 16] first gives a size of 32 x 16, which an
      // explicit size must be able to replace.
      ReadField(e, "size", s->size);
      ReadField(e, "pivot", s->pivot);
      if (auto b = e.find("border"); b != e.end()) {
        // A bad border only loses the nine-slice: the sprite still draws, stretched whole.
        std::optional<Vec4> border = ParseVec4(*b);
        if (border && IsBorder(*border)) {
          s->border = *border;
        } else {
          log.EngineWarning("sprite atlas '" + atlas.path_ + "': sprite '" + it.key() +
                            "' has a \"border\" that is not four numbers of 0 or more; drawn without one");
        }
      }
      // ReadPlaceholder stands left of && so that it runs even when the rect was bad. A
      // placeholder that is not an object rejects the entry, even one with a good texture.
      if (auto p = e.find("placeholder"); p != e.end()) ok = ReadPlaceholder(*p, *s) && ok;
      ok = ok && (!s->texturePath.empty() || s->hasPlaceholder);
    }
    if (!ok) {
      log.EngineWarning("sprite atlas '" + atlas.path_ + "': sprite '" + it.key() +
                        "' needs a \"texture\" (with an optional [x, y, w, h] \"rect\") or a \"placeholder\"");
      continue;
    }
    atlas.Add(std::move(s));
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(std::string(name));
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : sprites_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

// A second sprite of the same name replaces the first; null is ignored.
void SpriteAtlas::Add(SpritePtr sprite) {
  if (!sprite) return;
  std::string key = sprite->name;
  sprites_[std::move(key)] = std::move(sprite);
}

}  // namespace engine
