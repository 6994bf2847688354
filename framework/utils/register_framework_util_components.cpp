/*
 * Binds the component type Test to the name "Test" in the given registry.
 */
#include "framework/utils/register_framework_util_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "framework/utils/ah_int_self_check.hpp"

void RegisterFrameworkUtilComponents(engine::ComponentRegistry& registry) { registry.Register<Test>("Test"); }
