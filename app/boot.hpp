#pragma once
// What the program shows first: the game's boot scene, which brings the application object
// and its start-up (the first real scene follows from the saved tutorial state).
namespace engine {
class World;
}

void BootFirstScene(engine::World& world);
