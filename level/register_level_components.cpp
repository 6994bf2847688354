/*
 * Ties each component type a level uses to the string name its templates carry, so that scenes can
 * be built from data. One call fills the registry it is given, then hands the same registry on for
 * the camera components. The names are keys shared with the content, so a change here needs the
 * same change there.
 */
#include "level/register_level_components.hpp"

#include "combat/effects/gradient_image.hpp"
#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/scene/component_registry.hpp"
#include "level/level_control.hpp"
#include "level/camera/register_camera_components.hpp"
#include "level/objects/door.hpp"
#include "level/objects/guardian_line.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/level/move_choose_panel.hpp"
#include "engine/world/world_json_fields.hpp"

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
  registry.Register<LevelControl>("LevelControl");
  registry.Register<GuardianLine>("GuardianLine");
  registry.Register<KeysPanel>("KeysPanel");
  registry.Register<MiniMapPanel>("MiniMapPanel");
  registry.Register<MoveChoosePanel>("MoveChoosePanel");
  // The one entry here with a reader for its own fields. A missing GradientArray, or one that is
  // no array, leaves the component's list as it was, while an empty array clears it.
  registry.Register<GradientImage>("GradientImage", [](GradientImage& bg, const nlohmann::json& fields) {
    const auto presets = fields.find("GradientArray");
    if (presets == fields.end() || !presets->is_array()) return;
    bg.GradientArray.clear();
    for (const nlohmann::json& preset : *presets) {
      // ReadField looks a value up by key, so each array element is wrapped in an object first. An
      // entry it refuses is left out and the later ones move down: if the second of three fails,
      // the third ends at index 1.
      const nlohmann::json holder{{"gradient", preset}};
      engine::Gradient gradient;
      if (engine::ReadField(holder, "gradient", gradient)) bg.GradientArray.push_back(gradient);
    }
  });
  RegisterCameraComponents(registry);
}
