#pragma once
// The world's object templates and scenes by resource path ("UI/Prefabs/SettlementPanel",
// "Scenes/HomeScene"): read through an injected loader, parsed and checked once, nested
// templates expanded, and kept for the world's lifetime.
//
// A child {"template": "path/of/other", ...} stands for that template's root object; its own
// name, active, tag, layer and transform or rect values override the other template's
// (value by value: {"transform": {"position": ...}} keeps the other's rotation and scale, and
// a "rect" makes the object a rect object), and its components and children come after the
// other template's. Nested templates nest to any depth; a template that reaches itself again
// is refused as a whole, with an engine error showing the chain. A missing nested template
// drops that child only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/template_node.hpp"

namespace engine {

class World;

class TemplateLibrary {
 public:
  using Loader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

  explicit TemplateLibrary(World& world);

  // Reads the world's resources unless another loader is set. Setting one forgets what was cached.
  void SetLoader(Loader loader);
  void ClearCache();

  // The template at a resource path with its nested templates expanded; null (with an engine
  // error for a broken one) when it is missing, not an object, or part of a cycle.
  std::shared_ptr<const TemplateNode> Load(std::string_view path);
  // The same for a template given as JSON (not cached); `source` names it in messages.
  // A JSON string is taken as a resource path.
  std::shared_ptr<const TemplateNode> Load(const nlohmann::json& json, std::string_view source);
  // A scene file {"name", "roots": [...]}: a node whose children are the expanded roots.
  std::shared_ptr<const TemplateNode> LoadScene(std::string_view path);

 private:
  enum class Outcome { Ok, Missing, Cycle };
  struct Found {
    std::shared_ptr<const TemplateNode> node;
    Outcome outcome;
  };
  Found Resolve(const std::string& path);
  Outcome Expand(TemplateNode& node);
  Outcome ExpandChildren(TemplateNode& node);

  World& world_;
  Loader loader_;
  std::unordered_map<std::string, std::shared_ptr<const TemplateNode>> templates_;
  std::unordered_map<std::string, std::shared_ptr<const TemplateNode>> scenes_;
  std::vector<std::string> resolving_;  // the chain of templates being expanded, for the cycle guard
};

}  // namespace engine
