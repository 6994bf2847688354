#pragma once
// A model shown inside a panel: the renderers below this interface object are drawn in the
// interface, in its drawing order (so a panel above covers them), rather than in the 3D world.
// The renderer draws each as it can: its world style's figure standing on the renderer's
// position, sized by the renderer's scale (canvas units per model unit) and narrowed as the
// model turns away about its vertical axis, so a spinning model reads as spinning.
#include "engine/core/component.hpp"

namespace engine {

class ModelView final : public Component {};

}  // namespace engine
