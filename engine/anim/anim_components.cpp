/*
 * Registers the Animator with one function that reads its template fields and one that writes them
 * back under the same keys. A field that is missing or of the wrong JSON kind is skipped, so the
 * component keeps the value it had.
 */
#include "engine/anim/anim_components.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>(
      "Animator",
      [](Animator& a, const nlohmann::json& fields) {
        if (auto it = fields.find("controller"); it != fields.end() && it->is_string())
          a.SetController(it->get<std::string>());
        if (auto it = fields.find("speed"); it != fields.end() && it->is_number()) a.SetSpeed(it->get<float>());
        if (auto it = fields.find("enabled"); it != fields.end() && it->is_boolean()) a.SetEnabled(it->get<bool>());
      },
      [](const Animator& a, nlohmann::json& fields) {
        fields["controller"] = a.controllerPath();
        fields["speed"] = a.speed();
        fields["enabled"] = a.enabled();
      });
}

}  // namespace engine
