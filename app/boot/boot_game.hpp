#pragma once
// How a host starts the game in a world it made: the game's component types join the world's
// registry, then the boot scene "Boot" is loaded. It holds the application object, whose
// creation step picks and loads the first scene of play; both switches happen at the frame
// ends, so after BootGame the host runs its frame loop:
//
//   engine::World world(engine::Services::Desktop(), std::make_unique<engine::SteadyClock>());
//   if (!BootGame(world)) return 1;
//   while (!world.quitRequested()) world.Frame();
//
// False, with an engine error, when the content has no boot scene.
namespace engine {
class World;
}

inline constexpr const char* kBootScene = "Boot";

bool BootGame(engine::World& world);
