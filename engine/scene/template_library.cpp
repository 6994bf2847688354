/*
 * Loads templates and scenes by path, replaces nested template references with the trees they
 * name, and caches the results. Resolve handles one path and Expand one node; they call each other
 * until no reference is left, with ExpandChildren deciding which children survive. The Outcome
 * they pass up separates a missing template, which costs one child, from a cycle, which fails the
 * whole load. Only successful results are cached, so a failed path is read again on the next
 * request.
 */
#include "engine/scene/template_library.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/scene/template_parser.hpp"

namespace engine {

namespace {

template <class T>
void Override(std::optional<T>& base, const std::optional<T>& over) {
  if (over) base = over;
}

// Lays the overrides of a {"template": ...} object over the expanded template's root.
void ApplyOverrides(TemplateNode& base, TemplateNode&& over) {
  Override(base.name, over.name);
  Override(base.active, over.active);
  Override(base.tag, over.tag);
  Override(base.layer, over.layer);
  // An override can turn a plain object into a rect object but cannot turn a rect object back.
  base.rect = base.rect || over.rect;
  Placement& p = base.placement;
  const Placement& o = over.placement;
  Override(p.position, o.position);
  Override(p.rotation, o.rotation);
  Override(p.scale, o.scale);
  Override(p.anchorMin, o.anchorMin);
  Override(p.anchorMax, o.anchorMax);
  Override(p.pivot, o.pivot);
  Override(p.anchoredPosition, o.anchoredPosition);
  Override(p.sizeDelta, o.sizeDelta);
  // Components are appended, not matched by type: if both sides list type "A", the result holds
  // two entries of it, the nested template's first.
  for (auto& c : over.components) base.components.push_back(std::move(c));
  for (auto& c : over.children) base.children.push_back(std::move(c));
}

}  // namespace

// Without a resources service loader_ stays empty, and paths that are not cached count as missing
// until SetLoader is called.
TemplateLibrary::TemplateLibrary(World& world) : world_(world) {
  // By default templates are resources below the content root.
  if (world.services().resources)
    loader_ = [&world](std::string_view path) { return world.resources().LoadJson(path); };
}

void TemplateLibrary::SetLoader(Loader loader) {
  loader_ = std::move(loader);
  // Cached trees came from the previous loader and may not match what the new one returns.
  ClearCache();
}

void TemplateLibrary::ClearCache() {
  templates_.clear();
  scenes_.clear();
}

std::shared_ptr<const TemplateNode> TemplateLibrary::Load(std::string_view path) {
  Found found = Resolve(std::string(path));
  return found.node;
}

// The result itself is not cached, but templates it refers to go through Resolve and are.
std::shared_ptr<const TemplateNode> TemplateLibrary::Load(const nlohmann::json& json, std::string_view source) {
  if (json.is_string()) return Load(json.get_ref<const std::string&>());
  std::optional<TemplateNode> node = ParseTemplate(json, source, world_.log());
  if (!node || Expand(*node) != Outcome::Ok) return nullptr;
  return std::make_shared<const TemplateNode>(std::move(*node));
}

std::shared_ptr<const TemplateNode> TemplateLibrary::LoadScene(std::string_view path) {
  std::string key(path);
  if (auto it = scenes_.find(key); it != scenes_.end()) return it->second;
  std::optional<nlohmann::json> json = loader_ ? loader_(path) : std::nullopt;
  if (!json) return nullptr;
  std::optional<TemplateNode> scene = ParseScene(*json, path, world_.log());
  // A root whose template is missing is dropped and the scene still loads; a cycle below a root
  // refuses the scene.
  if (!scene || ExpandChildren(*scene) != Outcome::Ok) return nullptr;
  auto shared = std::make_shared<const TemplateNode>(std::move(*scene));
  scenes_[key] = shared;
  return shared;
}

TemplateLibrary::Found TemplateLibrary::Resolve(const std::string& path) {
  if (auto it = templates_.find(path); it != templates_.end()) return {it->second, Outcome::Ok};
  // A path already on the chain has come back to itself. If "a" nests "b" and "b" nests "a", the
  // chain holds a and b when a is asked for again, and the message reads 'a' -> 'b' -> 'a'.
  if (std::find(resolving_.begin(), resolving_.end(), path) != resolving_.end()) {
    std::string chain;
    for (const auto& p : resolving_) chain += "'" + p + "' -> ";
    world_.log().EngineError("nested templates form a cycle: " + chain + "'" + path + "'; refused");
    return {nullptr, Outcome::Cycle};
  }
  std::optional<nlohmann::json> json = loader_ ? loader_(path) : std::nullopt;
  if (!json) return {nullptr, Outcome::Missing};
  std::optional<TemplateNode> node = ParseTemplate(*json, path, world_.log());
  if (!node) return {nullptr, Outcome::Missing};

  // On the chain only while its own references are expanded, so two siblings may use the same
  // template without being taken for a cycle.
  resolving_.push_back(path);
  Outcome outcome = Expand(*node);
  resolving_.pop_back();
  if (outcome != Outcome::Ok) return {nullptr, outcome};
  auto shared = std::make_shared<const TemplateNode>(std::move(*node));
  templates_[path] = shared;
  return {shared, Outcome::Ok};
}

TemplateLibrary::Outcome TemplateLibrary::Expand(TemplateNode& node) {
  // The node's own children are expanded before the merge; those of the base arrive already
  // expanded from Resolve.
  if (Outcome o = ExpandChildren(node); o != Outcome::Ok) return o;
  if (node.templateRef.empty()) return Outcome::Ok;
  Found base = Resolve(node.templateRef);
  // Only the missing case is reported here, since Resolve has already logged a cycle.
  if (base.outcome == Outcome::Missing)
    world_.log().EngineError("template '" + node.source + "' at " + (node.pointer.empty() ? "/" : node.pointer) +
                             ": nested template '" + node.templateRef + "' is missing or broken; skipped");
  if (base.outcome != Outcome::Ok) return base.outcome;
  // Works on a copy because the base is the shared, cached tree that other users of the template
  // also hold.
  TemplateNode merged = *base.node;
  ApplyOverrides(merged, std::move(node));
  // The node now has the base's source and pointer and an empty templateRef; component entries
  // keep the source they were parsed with.
  node = std::move(merged);
  return Outcome::Ok;
}

TemplateLibrary::Outcome TemplateLibrary::ExpandChildren(TemplateNode& node) {
  std::vector<TemplateNode> kept;
  kept.reserve(node.children.size());
  for (TemplateNode& child : node.children) {
    Outcome o = Expand(child);
    // Leaves the node half moved from, which is harmless because a cycle makes the callers discard
    // the whole tree.
    if (o == Outcome::Cycle) return o;
    // Survivors keep their order: with B missing, children A, B, C become A, C.
    if (o == Outcome::Ok) kept.push_back(std::move(child));
  }
  node.children = std::move(kept);
  return Outcome::Ok;
}

}  // namespace engine
