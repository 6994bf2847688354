#include "level/register_level_components.hpp"

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/scene/component_registry.hpp"
#include "level/camera/register_camera_components.hpp"
#include "level/objects/door.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  registry.Register<ZRBaseObject>("ZRBaseObject");
  registry.Register<Ground>("Ground");
  registry.Register<Water>("Water");
  registry.Register<GroundLayer>("GroundLayer");
  registry.Register<GameLayer>("GameLayer");
  registry.Register<Road>("Road");
  registry.Register<Door>("Door");
  registry.Register<Treasure>("Treasure");
  registry.Register<StoryPoint>("StoryPoint");
  registry.Register<RandomObj>("RandomObj");
  registry.Register<Enemy>("Enemy");
  registry.Register<Player>("Player");
  RegisterCameraComponents(registry);
}
