#include "app/boot.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"

void BootFirstScene(engine::World& world) { world.Get<engine::SceneManager>().LoadScene("Demo"); }
