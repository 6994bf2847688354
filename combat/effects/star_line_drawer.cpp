/*
 * Finds neighbouring star points by the numbers in their names and lays a stretched sprite between
 * each pair. Start first collects the end points of all lines and only then creates them, so the
 * new line objects are not among the points searched.
 */
#include "combat/effects/star_line_drawer.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kLineWidth = 7;
constexpr float kLengthPerUnit = 10;
constexpr std::size_t kNumberStart = 4;  // the fifth character

// The whole number a star point's name carries from its fifth character on.
std::optional<int> StarNumber(const std::string& name) {
  if (name.size() <= kNumberStart) return std::nullopt;
  const char* first = name.data() + kNumberStart;
  const char* last = name.data() + name.size();
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // The digits must reach the end of the name: "star12" gives 12, while "star1a" gives nothing.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

float StarLineDrawer::TanAngle(engine::Vec2 from, engine::Vec2 to) {
  // A line to the right has atan2 0 and gives 90.
  return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg + 90;
}

void StarLineDrawer::Start() {
  const std::vector<engine::Transform*> points = gameObject()->GetComponentsInChildren<engine::Transform>();
  std::vector<std::pair<engine::Vec3, engine::Vec3>> lines;
  // Skips entry 0, the object itself; writing k + 1 < size also copes with an empty list, where
  // size - 1 would wrap round.
  for (std::size_t k = 1; k + 1 < points.size(); ++k) {
    const std::optional<int> a = StarNumber(points[k]->gameObject()->name());
    const std::optional<int> b = StarNumber(points[k + 1]->gameObject()->name());
    if (a && b && *b - *a == 1) lines.emplace_back(points[k]->position(), points[k + 1]->position());
  }
  // A missing template is reported only when there is something to draw.
  if (!lines.empty() && lineSprite.is_null()) {
    world().log().Warning("StarLineDrawer on " + gameObject()->name() + " has no line template; no lines drawn");
    return;
  }
  for (const auto& [from, to] : lines) {
    engine::GameObject* line = engine::Instantiate(world(), lineSprite, transform(), false);
    if (!line) continue;
    const engine::Vec2 a{from.x, from.y}, b{to.x, to.y};
    auto* sprite = line->GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = line->AddComponent<engine::SpriteRenderer>();
    sprite->drawMode = engine::SpriteDrawMode::Sliced;
    // From (0, 0) to (3, 4) the distance is 5 and the sprite 50 long.
    sprite->size = {kLineWidth, kLengthPerUnit * (b - a).magnitude()};
    engine::Transform* t = line->transform();
    t->SetPosition((from + to) * 0.5f);
    // The turn is added to the template's own rotation.
    t->SetLocalRotation(t->localRotation() * engine::Quat::AngleAxis(TanAngle(a, b), engine::Vec3::forward()));
  }
}
