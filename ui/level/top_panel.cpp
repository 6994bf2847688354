#include "ui/level/top_panel.hpp"

#include "engine/core/world.hpp"

TopPanel* TopPanel::Current(engine::World& world) { return world.FindObjectOfType<TopPanel>(); }
