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

#define SETTING_FIELD(field)                 \
  GameSetting::Field {                       \
#field, &GameSetting::field, nullptr, {} \
  }
#define RANGED_FIELD(field, inRange, range) \
  GameSetting::Field { #field, &GameSetting::field, inRange, range }

constexpr bool AtLeastOne(float v) { return v >= 1.0f; }
constexpr bool Positive(float v) { return v > 0.0f; }
constexpr bool SlowMotion(float v) { return v > 0.0f && v <= 1.0f; }

constexpr std::array kFields = {
    SETTING_FIELD(firstLevelId),
    SETTING_FIELD(isHidePassRoad),
    SETTING_FIELD(isCostEnergy),
    SETTING_FIELD(baseEnergy),
    SETTING_FIELD(diamondChangeCoinRatio),
    SETTING_FIELD(ADRecoveryEnergyRatio),
    RANGED_FIELD(recoveryOneEnergyTime, &AtLeastOne, "at least 1"),
    SETTING_FIELD(blockShowTime),
    SETTING_FIELD(blockHideTime),
    SETTING_FIELD(groundObjShowDelay),
    SETTING_FIELD(gameObjShowDelay),
    SETTING_FIELD(moveViewRange),
    SETTING_FIELD(moveSpd),
    SETTING_FIELD(rotateTime),
    SETTING_FIELD(goodDamageRatio),
    SETTING_FIELD(badDamageRatio),
    SETTING_FIELD(chargeDamageRatio),
    SETTING_FIELD(defenseDamageRatio),
    SETTING_FIELD(criDamageRatio),
    SETTING_FIELD(combatCD),
    RANGED_FIELD(oneGridHp, &Positive, "above 0"),
    RANGED_FIELD(BulletTimeScale, &SlowMotion, "above 0 and at most 1"),
    SETTING_FIELD(defaultEventRange),
    SETTING_FIELD(dropGoldValue),
    SETTING_FIELD(dropDiamondValue),
    SETTING_FIELD(dropExpValue),
    SETTING_FIELD(HP_S_Recovery),
    SETTING_FIELD(HP_L_Recovery),
    SETTING_FIELD(doorKeyMaxNum),
    SETTING_FIELD(treasureKeyMaxNum),
    SETTING_FIELD(coinNormalProb),
    SETTING_FIELD(coinRareProb),
    SETTING_FIELD(coinEpicProb),
    SETTING_FIELD(diamondNormalProb),
    SETTING_FIELD(diamondRareProb),
    SETTING_FIELD(diamondEpicProb),
    SETTING_FIELD(coinDrawCost),
    SETTING_FIELD(diamondDrawOneCost),
    SETTING_FIELD(diamondDrawTenCost),
};

#undef SETTING_FIELD
#undef RANGED_FIELD

struct SettingState {
  std::optional<GameSetting> record;
};

// One top-level value of the record as written: its JSON kind and its text. Numbers keep the
// digits as written, so reals go from text straight to float32.
struct RawValue {
  enum class Kind { Boolean, Integer, Real, Other } kind = Kind::Other;
  std::string text;
};

// Collects the scalar members of a top-level object through the SAX interface.
class FlatObjectReader final : public nlohmann::json::json_sax_t {
 public:
  std::vector<std::pair<std::string, RawValue>> members;
  std::string error;
  bool topIsObject = false;

  bool null() override { return Scalar(RawValue::Kind::Other, "null"); }
  bool boolean(bool value) override { return Scalar(RawValue::Kind::Boolean, value ? "True" : "False"); }
  bool number_integer(number_integer_t value) override {
    return Scalar(RawValue::Kind::Integer, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar(RawValue::Kind::Integer, std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& text) override { return Scalar(RawValue::Kind::Real, text); }
  bool string(string_t& value) override { return Scalar(RawValue::Kind::Other, "\"" + value + "\""); }
  bool binary(binary_t&) override { return Scalar(RawValue::Kind::Other, "binary"); }
  bool start_object(std::size_t) override {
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
    error = e.what();
    return false;
  }

 private:
  bool Scalar(RawValue::Kind kind, std::string text) {
    if (depth_ == 1) members.emplace_back(key_, RawValue{kind, std::move(text)});
    return true;
  }
  bool Open() {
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
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CurrentText(const GameSetting& record, const GameSetting::Field& field) {
  return std::visit(
      [&](auto member) -> std::string {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, bool>)
          return record.*member ? "true" : "false";
        else if constexpr (std::is_same_v<T, float>)
          return FormatFloat(record.*member);
        else
          return std::to_string(record.*member);
      },
      field.member);
}

// Sets one field from its written value; the error text when it does not fit.
std::optional<std::string> Apply(GameSetting& record, const GameSetting::Field& field, const RawValue& raw) {
  return std::visit(
      [&](auto member) -> std::optional<std::string> {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        T value{};
        if constexpr (std::is_same_v<T, bool>) {
          if (raw.kind != RawValue::Kind::Boolean) return "must be true or false";
          value = raw.text == "True";
        } else if constexpr (std::is_same_v<T, int>) {
          StrictCell<std::int32_t> read = ParseStrictInteger(raw.text);
          if (raw.kind != RawValue::Kind::Integer || !read.value) return "must be a 32-bit integer";
          value = *read.value;
        } else {
          StrictCell<float> read = ParseStrictReal(raw.text);
          if (raw.kind == RawValue::Kind::Other || !read.value) return "must be a number within the float range";
          value = *read.value;
        }
        if (field.inRange && !field.inRange(static_cast<float>(value)))
          return "is out of range (" + std::string(field.range) + ")";
        record.*member = value;
        return std::nullopt;
      },
      field.member);
}

const GameSetting::Field* FindField(std::string_view name) {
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
    if (std::optional<std::string> problem = Apply(record, *field, raw))
      log.Error("GameSetting: field \"" + key + "\" " + *problem + ", got " + raw.text + "; keeping the default " +
                CurrentText(GameSetting{}, *field));
  }
  return record;
}

const GameSetting& GameSetting::Instance() {
  engine::World* world = engine::World::Active();
  if (!world) {
    static const GameSetting defaults;
    return defaults;
  }
  SettingState& state = world->Get<SettingState>();
  if (!state.record) state.record = LoadFromResources(*world);
  return *state.record;
}

void GameSetting::SetInstance(const GameSetting& record) {
  if (engine::World* world = engine::World::Active()) world->Get<SettingState>().record = record;
}
