#pragma once
// A named set of sprites loaded from one JSON resource:
//   {"sprites": {"gold": {"texture": "art/ui/gold.png", "rect": [x, y, w, h], "pivot": [.5, .5]},
//                "gem":  {"placeholder": {"shape": "diamond", "color": "#40c0ff",
//                                         "glyph": "💎", "size": [64, 64]}}}}
// A sprite may carry both: the renderer falls back to the placeholder when the texture
// cannot be loaded. "size" on a texture sprite overrides the size taken from "rect".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/sprite.hpp"

namespace engine {

class Log;

class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}

  // Reads the atlas document; entries that do not parse are skipped with an engine warning.
  static SpriteAtlas FromJson(std::string path, const nlohmann::json& doc, Log& log);

  const std::string& path() const { return path_; }
  // The named sprite, or nothing when the atlas has none of that name.
  SpritePtr GetSprite(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted
  size_t spriteCount() const { return sprites_.size(); }
  void Add(SpritePtr sprite);

 private:
  std::string path_;
  std::unordered_map<std::string, SpritePtr> sprites_;
};

}  // namespace engine
