/*
 * Ties component names found in scene and template data to C++ types, each with an optional
 * function that copies JSON fields into a new component. RegisterCombatComponents is the entry
 * point: it registers the two animation relays, the move handle and then the scene effects. The
 * relays also supply a function that writes their fields back to JSON; the effects supply only
 * readers. No state is kept here, since everything goes into the registry passed in.
 */
#include "combat/register_combat_components.hpp"

#include <nlohmann/json.hpp>

#include "combat/effects/bill_board.hpp"
#include "combat/effects/blur_shape.hpp"
#include "combat/effects/combine_meshes.hpp"
#include "combat/effects/cube_color.hpp"
#include "combat/effects/get_color.hpp"
#include "combat/effects/new_uv_scroller.hpp"
#include "combat/effects/particle_system_target.hpp"
#include "combat/effects/pelk_rotate.hpp"
#include "combat/effects/perlin_noise_image.hpp"
#include "combat/effects/perlin_noisemodle.hpp"
#include "combat/effects/star_line_drawer.hpp"
#include "combat/enemy_anim_control.hpp"
#include "combat/move_handle.hpp"
#include "combat/player_anim_control.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/json_fields.hpp"
#include "engine/world/world_json_fields.hpp"

namespace {

// One template serves both relays, so T must have the float-compatible members HitStop_AS and
// HitStop_AO.
template <class T>
void RegisterRelay(engine::ComponentRegistry& registry, const char* typeName) {
  registry.Register<T>(
      typeName,
      [](T& relay, const nlohmann::json& fields) {
        // A missing or non-numeric value is ignored and the component keeps its default.
        if (auto it = fields.find("HitStop_AS"); it != fields.end() && it->is_number()) relay.HitStop_AS = it->template get<float>();
        if (auto it = fields.find("HitStop_AO"); it != fields.end() && it->is_number()) relay.HitStop_AO = it->template get<float>();
      },
      [](const T& relay, nlohmann::json& fields) {
        // The writer uses the same two keys as the reader, so saved values load again; a renamed
        // key has to change in both.
        fields["HitStop_AS"] = relay.HitStop_AS;
        fields["HitStop_AO"] = relay.HitStop_AO;
      });
}

// Shared by PerlinNoiseImage and PerlinNoisemodle. Keys must match the data letter for letter,
// including the spelling "pictrueHeight"; renaming one here would leave existing data unread.
void ReadNoiseFields(PerlinNoiseImage& noise, const nlohmann::json& fields) {
  engine::ReadField(fields, "pictureWidth", noise.pictureWidth);
  engine::ReadField(fields, "pictrueHeight", noise.pictrueHeight);
  engine::ReadField(fields, "noisescale", noise.noisescale);
  engine::ReadField(fields, "scalespeed", noise.scalespeed);
  engine::ReadField(fields, "scrollspeed", noise.scrollspeed);
  engine::ReadField(fields, "g", noise.g);
}

// The scene effects: small scripts that scenes and effect templates place by name.
void RegisterSceneEffects(engine::ComponentRegistry& registry) {
  // The name string is what data refers to, so it has to stay the same even if the C++ type is
  // renamed.
  registry.Register<ParticleSystemTarget>("ParticleSystemTarget", [](ParticleSystemTarget& pull, const nlohmann::json& fields) {
    engine::ReadField(fields, "Speed", pull.Speed);
    engine::ReadField(fields, "SpeedSmoothness", pull.SpeedSmoothness);
    engine::ReadField(fields, "needFinishSound", pull.needFinishSound);
    engine::ReadField(fields, "needFinishVibrate", pull.needFinishVibrate);
  });
  registry.Register<PerlinNoiseImage>("PerlinNoiseImage", ReadNoiseFields);
  registry.Register<PerlinNoisemodle>("PerlinNoisemodle", [](PerlinNoisemodle& blocks, const nlohmann::json& fields) {
    // Works because a PerlinNoisemodle can be passed as a PerlinNoiseImage; the shared fields are
    // read first, then its own offset.
    ReadNoiseFields(blocks, fields);
    engine::ReadField(fields, "offset", blocks.offset);
  });
  registry.Register<StarLineDrawer>("StarLineDrawer", [](StarLineDrawer& stars, const nlohmann::json& fields) {
    // The sprite reference may be a string or an object, so the JSON value is stored as it is. Any
    // other kind, such as a number or null, leaves the member untouched.
    if (auto it = fields.find("lineSprite"); it != fields.end() && (it->is_string() || it->is_object()))
      stars.lineSprite = *it;
  });
  registry.Register<BlurShape>("BlurShape", [](BlurShape& blur, const nlohmann::json& fields) {
    engine::ReadField(fields, "blurShapeShader", blur.blurShapeShader);
    engine::ReadField(fields, "iterations", blur.iterations);
    engine::ReadField(fields, "blurSpread", blur.blurSpread);
    engine::ReadField(fields, "downSample", blur.downSample);
  });
  registry.Register<New_UVScroller>("New_UVScroller", [](New_UVScroller& scroll, const nlohmann::json& fields) {
    engine::ReadField(fields, "speedy", scroll.speedy);
    engine::ReadField(fields, "speedx", scroll.speedx);
  });
  registry.Register<pelk_rotate>("pelk_rotate", [](pelk_rotate& spin, const nlohmann::json& fields) {
    engine::ReadField(fields, "rotate_x", spin.rotate_x);
    engine::ReadField(fields, "rotate_y", spin.rotate_y);
    engine::ReadField(fields, "rotate_z", spin.rotate_z);
  });
  registry.Register<CubeColor>("CubeColor", [](CubeColor& cube, const nlohmann::json& fields) {
    engine::ReadField(fields, "color", cube.color);
  });
  // These three are registered without a reader, so no fields are taken from the data for them.
  registry.Register<BillBoard>("BillBoard");
  registry.Register<CombineMeshes>("CombineMeshes");
  registry.Register<GetColor>("GetColor");
}

}  // namespace

// Takes the registry by reference and must run before scenes or templates that use these names are
// loaded.
void RegisterCombatComponents(engine::ComponentRegistry& registry) {
  RegisterRelay<PlayerAnimControl>(registry, "PlayerAnimControl");
  RegisterRelay<EnemyAnimControl>(registry, "EnemyAnimControl");
  registry.Register<MoveHandle>("MoveHandle");
  RegisterSceneEffects(registry);
}
