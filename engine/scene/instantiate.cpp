/*
 * Builds object trees from a path, JSON, an expanded node or a live object. The overloads narrow
 * their input step by step until the TemplateNode one does the building; a live object is first
 * saved as JSON and then takes the same route as any template.
 */
#include "engine/scene/instantiate.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/save_template.hpp"
#include "engine/scene/template_builder.hpp"
#include "engine/scene/template_library.hpp"

namespace engine {

GameObject* Instantiate(World& world, std::string_view path, Transform* parent, bool keepWorld) {
  auto node = world.Get<TemplateLibrary>().Load(path);
  if (!node) {
    world.log().EngineError("Instantiate: template '" + std::string(path) + "' is missing or broken; nothing built");
    return nullptr;
  }
  return Instantiate(world, *node, parent, keepWorld);
}

GameObject* Instantiate(World& world, const char* path, Transform* parent, bool keepWorld) {
  // A string_view may not be made from a null pointer, so null goes on as an empty path.
  return Instantiate(world, std::string_view(path ? path : ""), parent, keepWorld);
}

GameObject* Instantiate(World& world, const std::string& path, Transform* parent, bool keepWorld) {
  return Instantiate(world, std::string_view(path), parent, keepWorld);
}

GameObject* Instantiate(World& world, const nlohmann::json& tmpl, Transform* parent, bool keepWorld) {
  if (tmpl.is_string()) return Instantiate(world, tmpl.get_ref<const std::string&>(), parent, keepWorld);
  auto node = world.Get<TemplateLibrary>().Load(tmpl, "<json>");
  if (!node) {
    world.log().EngineError("Instantiate: the JSON template is broken; nothing built");
    return nullptr;
  }
  return Instantiate(world, *node, parent, keepWorld);
}

GameObject* Instantiate(World& world, const TemplateNode& node, Transform* parent, bool keepWorld) {
  // The answer is read before the dispatch ends: an Awake may destroy the new object at once.
  World::Dispatch dispatch(world);
  TemplateBuilder builder(world);
  GameObject* made = builder.Finish(builder.Build(node), node, parent, keepWorld);
  return made && made->alive() ? made : nullptr;
}

GameObject* Instantiate(World& world, const GameObject& original, Transform* parent, bool keepWorld) {
  if (!original.alive()) {
    world.log().EngineError("Instantiate: the original is destroyed; nothing built");
    return nullptr;
  }
  nlohmann::json tmpl = SaveTemplate(original);
  // Without a parent, local and world placement are the same, so the world values serve both
  // cases.
  const bool atWorldPlacement = !parent || keepWorld;
  if (atWorldPlacement) {
    const Transform& t = *original.transform();
    // Overwrites the saved local values in whichever block the template uses. A child at local x 2
    // under an unrotated, unscaled parent at x 10 is written as x 12.
    nlohmann::json& p = tmpl[tmpl.contains("rect") ? "rect" : "transform"];
    Vec3 pos = t.position(), rot = t.eulerAngles(), scale = t.lossyScale();
    p["position"] = {pos.x, pos.y, pos.z};
    p["rotation"] = {rot.x, rot.y, rot.z};
    p["scale"] = {scale.x, scale.y, scale.z};
  }
  // Passes atWorldPlacement, not keepWorld, so the values are read in the space they were written
  // in.
  return Instantiate(world, tmpl, parent, atWorldPlacement);
}

}  // namespace engine
