// The rules and formats of the game helpers: the level formula, the skill-type relation, the
// time formats, the shock levels and the integer rounding of points.
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "data/rules/level_formula.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/platform/haptics.hpp"

namespace {

// Sizes both dimensions of kRelation and bounds IsSkillType, so a new skill type needs this count,
// a row and a column changed together.
constexpr int kSkillTypeCount = 6;

// Row typeA, column typeB: +1 typeA beats typeB, -1 typeB beats typeA.
constexpr std::array<std::array<int, kSkillTypeCount>, kSkillTypeCount> kRelation = {{
    //  None Cut Beat Stab Counter Defense
    {{0, 0, 0, 0, -1, 0}},    // None
    {{0, 0, 1, -1, -1, 0}},   // Cut
    {{0, -1, 0, 1, -1, 0}},   // Beat
    {{0, 1, -1, 0, -1, 0}},   // Stab
    {{1, 1, 1, 1, 0, 0}},     // Counter
    {{0, 0, 0, 0, 0, 0}},     // Defense
}};

// Guards the table index: an enum can hold a number cast into it that lies outside 0 to 5.
bool IsSkillType(SkillType type) {
  const int n = static_cast<int>(type);
  return n >= 0 && n < kSkillTypeCount;
}

// At least two digits.
std::string TwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

// Keeps empty parts, so an index always matches the commas before it: "1,,3" gives "1", "" and
// "3", and an empty text gives one empty part rather than none.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const std::string::size_type comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

// The leading :: picks the free function; without it the name would resolve to this member and
// recurse.
int GameHelper::CaculateProperty(int level, float a, float b) { return ::CaculateProperty(level, a, b); }

// Swapping the arguments flips the sign: row 1, column 2 holds 1 and row 2, column 1 holds -1. A
// change to one cell therefore needs the opposite value in its mirror cell.
int GameHelper::GetSkillTypeRalation(SkillType typeA, SkillType typeB) {
  if (!IsSkillType(typeA) || !IsSkillType(typeB)) {
    if (engine::World* world = engine::World::Active())
      world->log().Error("GetSkillTypeRalation: no skill type " + std::to_string(static_cast<int>(typeA)) + " or " +
                         std::to_string(static_cast<int>(typeB)) + "; neither wins");
    return 0;
  }
  return kRelation[static_cast<int>(typeA)][static_cast<int>(typeB)];
}

// Negative input counts as 0. 3725 gives "01:02:05"; hours are not wrapped into days, so 360000
// gives "100:00:00".
std::string GameHelper::FormatTimeHMS(int totalSeconds) {
  const int s = totalSeconds > 0 ? totalSeconds : 0;
  const int hours = s / 3600;
  const int minutes = (s - 3600 * hours) / 60;
  const int seconds = s - 3600 * hours - 60 * minutes;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// Minutes run on past 59, as there is no hour field: 3725 gives "62:05".
std::string GameHelper::FormatTimeMS(int totalSeconds) {
  const int s = totalSeconds > 0 ? totalSeconds : 0;
  const int minutes = s / 60;
  const int seconds = s - 60 * minutes;
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void GameHelper::ParseShockParam(const std::string& param, int index) {
  const std::vector<std::string> parts = SplitComma(param);
  // An index without a part ends quietly, unlike a part that is no number, which is logged below.
  if (index < 0 || index >= static_cast<int>(parts.size())) return;
  engine::World* world = engine::World::Active();
  if (!world) return;
  const std::string& part = parts[static_cast<size_t>(index)];
  int level = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), level);
  // from_chars stops at the first character it can't use, so the end check is what rejects "2x";
  // an empty part or " 2" already fails in the call.
  if (error != std::errc() || end != part.data() + part.size()) {
    world->log().Error("ParseShockParam: \"" + part + "\" is no shock level");
    return;
  }
  world->log().Info("shockLevel:" + std::to_string(level));
  switch (level) {
    case 1:
      TapticImpact(*world, TapticImpactType::Light);
      return;
    case 2:
      TapticImpact(*world, TapticImpactType::Medium);
      return;
    case 3:
      TapticImpact(*world, TapticImpactType::Heavy);
      return;
    default:
      return;
  }
}

Vec3Int GameHelper::RoundToVector3Int(const engine::Vec3& v) {
  return {RoundHalfToEven(v.x), RoundHalfToEven(v.y), RoundHalfToEven(v.z)};
}
