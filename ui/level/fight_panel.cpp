#include "ui/level/fight_panel.hpp"

#include "engine/core/world.hpp"

FightPanel* FightPanel::Current(engine::World& world) { return world.FindObjectOfType<FightPanel>(); }
