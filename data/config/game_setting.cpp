/*
 * Turns the settings JSON into a GameSetting record and keeps that record in the active world.
 * FlatObjectReader first collects the top-level members as raw text; FromJson then finds each name
 * in kFields and Apply checks its type and range before writing it. The record starts from the
 * defaults, so whatever is refused or absent leaves its field alone. Instance loads on first use,
 * unless SetInstance has already stored a record.
 */
#include "data/config/game_setting.hpp"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/config/cell_reader.hpp"
#include "engine/core/world.hpp"

namespace {

// The JSON name is the member's own name turned into text, so renaming a member also renames the
// key that the settings must use.
#define SETTING_FIELD(field)                 \
  GameSetting::Field {                       \
#field, &GameSetting::field, nullptr, {} \
  }
// The check and its wording are given separately here, so a changed limit must be changed in both.
#define RANGED_FIELD(field, inRange, range) \
  GameSetting::Field { #field, &GameSetting::field, inRange, range }
// A number within [least, most], both written as integers.
#define BOUNDED_FIELD(field, least, most) RANGED_FIELD(field, (&Within<least, most>), "from " #least " to " #most)

// Every number has a range: what the game can use without a sum overflowing, a time running
// backwards or a count going negative (a base energy of -5, or of 2147483647 that overflows
// the energy cap). A million is far beyond any tuning and far within every sum. Booleans need
// none.
template <int least, int most>
constexpr bool Within(float v) {
  // Both ends are included. The bound 2147483647 rounds to 2147483648 as a float, and so does the
  // largest int, so the top firstLevelId still passes. Bounds up to 1000000 convert exactly, so
  // 1000001 is refused.
  return v >= static_cast<float>(least) && v <= static_cast<float>(most);
}
constexpr bool RecoveryTime(float v) { return v >= 1.0f && v <= 86400.0f; }
// Zero is refused here, unlike in Within with a least of 0.
constexpr bool Positive(float v) { return v > 0.0f && v <= 1000000.0f; }
constexpr bool Speed(float v) { return v > 0.0f && v <= 1000.0f; }
constexpr bool SlowMotion(float v) { return v > 0.0f && v <= 1.0f; }

// A member without an entry here can't be set from JSON: its name is reported as unknown and its
// default stays. The order is the one Fields() shows.
constexpr std::array kFields = {
    BOUNDED_FIELD(firstLevelId, 1, 2147483647),
    SETTING_FIELD(isHidePassRoad),
    SETTING_FIELD(isCostEnergy),
    BOUNDED_FIELD(baseEnergy, 0, 1000000),
    BOUNDED_FIELD(diamondChangeCoinRatio, 0, 1000000),
    BOUNDED_FIELD(ADRecoveryEnergyRatio, 0, 1),
    RANGED_FIELD(recoveryOneEnergyTime, &RecoveryTime, "from 1 to 86400"),
    BOUNDED_FIELD(blockShowTime, 0, 60),
    BOUNDED_FIELD(blockHideTime, 0, 60),
    BOUNDED_FIELD(groundObjShowDelay, 0, 60),
    BOUNDED_FIELD(gameObjShowDelay, 0, 60),
    BOUNDED_FIELD(moveViewRange, 0, 100),
    RANGED_FIELD(moveSpd, &Speed, "above 0 and at most 1000"),
    BOUNDED_FIELD(rotateTime, 0, 60),
    BOUNDED_FIELD(goodDamageRatio, 0, 1000),
    BOUNDED_FIELD(badDamageRatio, 0, 1000),
    BOUNDED_FIELD(chargeDamageRatio, 0, 1000),
    BOUNDED_FIELD(defenseDamageRatio, 0, 1000),
    BOUNDED_FIELD(criDamageRatio, 0, 1000),
    BOUNDED_FIELD(combatCD, 0, 60),
    RANGED_FIELD(oneGridHp, &Positive, "above 0 and at most 1000000"),
    RANGED_FIELD(BulletTimeScale, &SlowMotion, "above 0 and at most 1"),
    BOUNDED_FIELD(defaultEventRange, 0, 1000000),
    BOUNDED_FIELD(dropGoldValue, 0, 1000000),
    BOUNDED_FIELD(dropDiamondValue, 0, 1000000),
    BOUNDED_FIELD(dropExpValue, 0, 1000000),
    BOUNDED_FIELD(HP_S_Recovery, 0, 1000000),
    BOUNDED_FIELD(HP_L_Recovery, 0, 1000000),
    BOUNDED_FIELD(doorKeyMaxNum, 0, 1000000),
    BOUNDED_FIELD(treasureKeyMaxNum, 0, 1000000),
    BOUNDED_FIELD(coinNormalProb, 0, 100),
    BOUNDED_FIELD(coinRareProb, 0, 100),
    BOUNDED_FIELD(coinEpicProb, 0, 100),
    BOUNDED_FIELD(diamondNormalProb, 0, 100),
    BOUNDED_FIELD(diamondRareProb, 0, 100),
    BOUNDED_FIELD(diamondEpicProb, 0, 100),
    BOUNDED_FIELD(coinDrawCost, 0, 1000000),
    BOUNDED_FIELD(diamondDrawOneCost, 0, 1000000),
    BOUNDED_FIELD(diamondDrawTenCost, 0, 1000000),
    SETTING_FIELD(moreGameHost),
};

#undef SETTING_FIELD
#undef RANGED_FIELD
#undef BOUNDED_FIELD

struct SettingState {
  // Empty until the first load or SetInstance. A failed load stores the defaults here, so it is
  // tried and logged once per world, not at every read.
  std::optional<GameSetting> record;
};

// One top-level value of the record as written: its JSON kind and its text. Numbers keep the
// digits as written, so reals go from text straight to float32.
struct RawValue {
  // Integer and Real are kept apart because an int field refuses 4.0, while a float field accepts
  // 4.
  enum class Kind { Boolean, Integer, Real, String, Other } kind = Kind::Other;
  std::string text;
};

// Collects the scalar members of a top-level object through the SAX interface.
class FlatObjectReader final : public nlohmann::json::json_sax_t {
 public:
  // In written order, with repeated names kept. FromJson applies them in turn, so of two valid
  // values the later one stands.
  std::vector<std::pair<std::string, RawValue>> members;
  std::string error;
  bool topIsObject = false;

  bool null() override { return Scalar(RawValue::Kind::Other, "null"); }
  // Apply compares with exactly "True", so the spelling here and there must agree.
  bool boolean(bool value) override { return Scalar(RawValue::Kind::Boolean, value ? "True" : "False"); }
  bool number_integer(number_integer_t value) override {
    return Scalar(RawValue::Kind::Integer, std::to_string(value));
  }
  // The parser reports integers without a minus sign here and negative ones through
  // number_integer; both become the same kind.
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar(RawValue::Kind::Integer, std::to_string(value));
  }
  // The parsed double is ignored in favour of the digits, which avoids rounding twice on the way
  // to float.
  bool number_float(number_float_t, const string_t& text) override { return Scalar(RawValue::Kind::Real, text); }
  // The added quotes show the value as text in log lines; Apply cuts them off again.
  bool string(string_t& value) override { return Scalar(RawValue::Kind::String, "\"" + value + "\""); }
  bool binary(binary_t&) override { return Scalar(RawValue::Kind::Other, "binary"); }
  bool start_object(std::size_t) override {
    // Stays false for a top-level array or a lone value, which are valid JSON but which FromJson
    // turns down.
    if (depth_ == 0) topIsObject = true;
    return Open();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    if (depth_ == 1) key_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
    // Returning false stops the parse, and sax_parse then returns false to FromJson.
    error = e.what();
    return false;
  }

 private:
  bool Scalar(RawValue::Kind kind, std::string text) {
    // Depth 1 means directly inside the top-level container; deeper values are skipped.
    if (depth_ == 1) members.emplace_back(key_, RawValue{kind, std::move(text)});
    return true;
  }
  bool Open() {
    // Recorded before the depth grows, so a nested object or array counts as one member of kind
    // Other and its contents are skipped. For {"moveSpd": {"a": 1}} the only member is moveSpd,
    // which Apply refuses as not a number.
    if (depth_ == 1) members.emplace_back(key_, RawValue{RawValue::Kind::Other, "a nested value"});
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  std::string key_;
};

std::string FormatFloat(float value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same float:
  // 0.3f gives "0.3", where std::to_string would give "0.300000". That always fits in 32
  // characters, and no terminating zero is written, hence the explicit end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CurrentText(const GameSetting& record, const GameSetting::Field& field) {
  // The variant's alternative tells the field's type, and one branch is compiled for each.
  // FromJson passes a fresh GameSetting, so the text is the default and not a value already
  // loaded.
  return std::visit(
      [&](auto member) -> std::string {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, bool>)
          return record.*member ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return "\"" + record.*member + "\"";
        else if constexpr (std::is_same_v<T, float>)
          return FormatFloat(record.*member);
        else
          return std::to_string(record.*member);
      },
      field.member);
}

// Sets one field from its written value; the error text when it does not fit.
std::optional<std::string> Apply(GameSetting& record, const GameSetting::Field& field, const RawValue& raw) {
  // Type comes first, then range, and the record is written only in the last step, so a refused
  // value changes nothing.
  return std::visit(
      [&](auto member) -> std::optional<std::string> {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        T value{};
        if constexpr (std::is_same_v<T, bool>) {
          if (raw.kind != RawValue::Kind::Boolean) return "must be true or false";
          value = raw.text == "True";
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (raw.kind != RawValue::Kind::String) return "must be a text";
          // The kind check above guarantees both quotes, so the length can't go below zero: "abc"
          // with quotes has 5 characters and substr(1, 3) gives abc.
          value = raw.text.substr(1, raw.text.size() - 2);  // the text as written, without its quotes
        } else if constexpr (std::is_same_v<T, int>) {
          StrictCell<std::int32_t> read = ParseStrictInteger(raw.text);
          // Both tests are needed: the kind refuses a real such as 4.0, and the strict parse
          // refuses an integer beyond 32 bits, such as 2147483648.
          if (raw.kind != RawValue::Kind::Integer || !read.value) return "must be a 32-bit integer";
          value = *read.value;
        } else {
          StrictCell<float> read = ParseStrictReal(raw.text);
          const bool number = raw.kind == RawValue::Kind::Integer || raw.kind == RawValue::Kind::Real;
          if (!number || !read.value) return "must be a number within the float range";
          value = *read.value;
        }
        // Texts can't convert to float, so they must be left out at compile time. An int is
        // converted for the check only and stored unchanged: a baseEnergy of -5 is refused as
        // below 0.
        if constexpr (!std::is_same_v<T, std::string>)
          if (field.inRange && !field.inRange(static_cast<float>(value)))
            return "is out of range (" + std::string(field.range) + ")";
        record.*member = std::move(value);
        return std::nullopt;
      },
      field.member);
}

const GameSetting::Field* FindField(std::string_view name) {
  // Names must match exactly, including case. The returned pointer refers to the constant table,
  // so it stays valid.
  for (const GameSetting::Field& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

GameSetting LoadFromResources(engine::World& world) {
  std::optional<std::string> text = world.resources().LoadText("GameSetting");
  if (!text) {
    world.log().Error("GameSetting: the resource \"GameSetting\" is missing; using the defaults");
    return GameSetting{};
  }
  return GameSetting::FromJson(*text, world.log());
}

}  // namespace

std::span<const GameSetting::Field> GameSetting::Fields() { return kFields; }

GameSetting GameSetting::FromJson(std::string_view jsonText, engine::Log& log, std::string_view source) {
  const std::string name(source);
  FlatObjectReader reader;
  bool parsed = nlohmann::json::sax_parse(jsonText.begin(), jsonText.end(), &reader);
  // Members collected before the error are dropped too, so a text cut off halfway gives the plain
  // defaults and not a mix.
  if (!parsed) {
    log.Error("GameSetting: " + name + " is not valid JSON (" + reader.error + "); using the defaults");
    return GameSetting{};
  }
  if (!reader.topIsObject) {
    log.Error("GameSetting: " + name + " is not a JSON object; using the defaults");
    return GameSetting{};
  }
  GameSetting record;
  for (const auto& [key, raw] : reader.members) {
    const Field* field = FindField(key);
    if (!field) {
      log.Warning("GameSetting: unknown field \"" + key + "\" in " + name + "; ignored");
      continue;
    }
    // A refused field doesn't stop the loop. With {"baseEnergy": -5, "moveSpd": 4} the first is
    // logged and stays 40, and the second becomes 4.
    if (std::optional<std::string> problem = Apply(record, *field, raw))
      log.Error("GameSetting: field \"" + key + "\" " + *problem + ", got " + raw.text + "; keeping the default " +
                CurrentText(GameSetting{}, *field));
  }
  return record;
}

const GameSetting& GameSetting::Instance() {
  engine::World* world = engine::World::Active();
  if (!world) {
    // Shared by all calls made without a world; nothing is loaded or logged for it, and
    // SetInstance can't change it.
    static const GameSetting defaults;
    return defaults;
  }
  SettingState& state = world->Get<SettingState>();
  if (!state.record) state.record = LoadFromResources(*world);
  return *state.record;
}

void GameSetting::SetInstance(const GameSetting& record) {
  // Stored as given, without the range checks of FromJson. Called before the first Instance(), it
  // keeps the resource from being read; called later, it assigns into the same record, so
  // references already handed out see the new values.
  if (engine::World* world = engine::World::Active()) world->Get<SettingState>().record = record;
}
