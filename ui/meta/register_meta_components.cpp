#include "ui/meta/register_meta_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/meta/draw_item.hpp"

void RegisterMetaComponents(engine::ComponentRegistry& registry) { registry.Register<DrawItem>("DrawItem"); }
