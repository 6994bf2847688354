#pragma once
// What the program shows first. Until the game's own start-up scene exists this is a small
// demonstration scene from the content ("Scenes/Demo"): swap the one line in boot.cpp.
namespace engine {
class World;
}

void BootFirstScene(engine::World& world);
