#include "data/config/game_setting.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/world.hpp"
#include "engine/platform/temp_directory.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The record's fields with their designed defaults, in order.
const std::vector<std::pair<std::string, std::string>> kDefaults = {
    {"firstLevelId", "10000"},
    {"isHidePassRoad", "true"},
    {"isCostEnergy", "true"},
    {"baseEnergy", "40"},
    {"diamondChangeCoinRatio", "40"},
    {"ADRecoveryEnergyRatio", "0.3"},
    {"recoveryOneEnergyTime", "10"},
    {"blockShowTime", "0.3"},
    {"blockHideTime", "0.3"},
    {"groundObjShowDelay", "0.08"},
    {"gameObjShowDelay", "0.1"},
    {"moveViewRange", "4"},
    {"moveSpd", "3"},
    {"rotateTime", "0.3"},
    {"goodDamageRatio", "2"},
    {"badDamageRatio", "0.3"},
    {"chargeDamageRatio", "0.2"},
    {"defenseDamageRatio", "0.2"},
    {"criDamageRatio", "1.5"},
    {"combatCD", "1"},
    {"oneGridHp", "10"},
    {"BulletTimeScale", "0.1"},
    {"defaultEventRange", "10"},
    {"dropGoldValue", "1"},
    {"dropDiamondValue", "1"},
    {"dropExpValue", "1"},
    {"HP_S_Recovery", "20"},
    {"HP_L_Recovery", "50"},
    {"doorKeyMaxNum", "1"},
    {"treasureKeyMaxNum", "1"},
    {"coinNormalProb", "7"},
    {"coinRareProb", "2.8"},
    {"coinEpicProb", "0.2"},
    {"diamondNormalProb", "7"},
    {"diamondRareProb", "2.8"},
    {"diamondEpicProb", "0.2"},
    {"coinDrawCost", "90"},
    {"diamondDrawOneCost", "10"},
    {"diamondDrawTenCost", "90"},
    {"moreGameHost", ""},
};

// A field's value compared with its written form: exact for integers and booleans, the
// float32 nearest to the decimal for reals.
void ExpectValue(const GameSetting& record, const GameSetting::Field& field, const std::string& text) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, bool>) {
          EXPECT_EQ(record.*member, text == "true") << field.name;
        } else if constexpr (std::is_same_v<T, std::string>) {
          EXPECT_EQ(record.*member, text) << field.name;
        } else {
          T expected{};
          std::from_chars(text.data(), text.data() + text.size(), expected);
          EXPECT_EQ(record.*member, expected) << field.name;
        }
      },
      field.member);
}

std::vector<std::string> LinesAt(const engine::LogCapture& log, engine::LogLevel level) {
  std::vector<std::string> out;
  for (const engine::LogLine& line : log.lines())
    if (line.level == level) out.push_back(line.text);
  return out;
}

TEST(GameSettingTest, AFreshRecordHoldsTheDesignedDefaults) {
  const GameSetting fresh;
  ASSERT_EQ(GameSetting::Fields().size(), kDefaults.size());
  for (std::size_t i = 0; i < kDefaults.size(); ++i) {
    const GameSetting::Field& field = GameSetting::Fields()[i];
    EXPECT_EQ(field.name, kDefaults[i].first);
    ExpectValue(fresh, field, kDefaults[i].second);
  }
  EXPECT_EQ(fresh.BulletTimeScale, 0.1f);
  EXPECT_EQ(fresh.coinRareProb, 2.8f);
  EXPECT_TRUE(fresh.isCostEnergy);
}

class GameSettingJsonTest : public ::testing::Test {
 protected:
  engine::Log log_;
  engine::LogCapture capture_{log_};
};

TEST_F(GameSettingJsonTest, PresentFieldsReplaceDefaultsAndAbsentOnesKeepThem) {
  GameSetting record = GameSetting::FromJson(
      R"({"moveSpd": 4.5, "isCostEnergy": false, "firstLevelId": 10001, "coinRareProb": 3, "oneGridHp": 12.5})", log_);
  EXPECT_EQ(record.moveSpd, 4.5f);
  EXPECT_FALSE(record.isCostEnergy);
  EXPECT_EQ(record.firstLevelId, 10001);
  EXPECT_EQ(record.coinRareProb, 3.0f);
  EXPECT_EQ(record.oneGridHp, 12.5f);
  EXPECT_EQ(record.baseEnergy, 40);
  EXPECT_EQ(record.BulletTimeScale, 0.1f);
  EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(GameSettingJsonTest, RealsGoFromTheWrittenDigitsStraightToFloat) {
  GameSetting record = GameSetting::FromJson(R"({"moveSpd": 1.000000059604644775390625000001})", log_);
  EXPECT_EQ(record.moveSpd, std::nextafter(1.0f, 2.0f));
}

TEST_F(GameSettingJsonTest, AFieldOfTheWrongTypeKeepsItsDefaultWithAnErrorLine) {
  GameSetting record = GameSetting::FromJson(
      R"({"baseEnergy": 40.5, "isCostEnergy": 1, "moveSpd": "fast", "rotateTime": [1], "coinDrawCost": 3000000000,
          "combatCD": 1e39, "speed": 2})",
      log_);
  EXPECT_EQ(record.baseEnergy, 40);
  EXPECT_TRUE(record.isCostEnergy);
  EXPECT_EQ(record.moveSpd, 3.0f);
  EXPECT_EQ(record.rotateTime, 0.3f);
  EXPECT_EQ(record.coinDrawCost, 90);
  EXPECT_EQ(record.combatCD, 1.0f);
  EXPECT_THAT(LinesAt(capture_, engine::LogLevel::Error),
              ElementsAre("GameSetting: field \"baseEnergy\" must be a 32-bit integer, got 40.5; keeping "
                          "the default 40",
                          "GameSetting: field \"isCostEnergy\" must be true or false, got 1; keeping the "
                          "default true",
                          "GameSetting: field \"moveSpd\" must be a number within the float range, got "
                          "\"fast\"; keeping the default 3",
                          "GameSetting: field \"rotateTime\" must be a number within the float range, got a "
                          "nested value; keeping the default 0.3",
                          "GameSetting: field \"coinDrawCost\" must be a 32-bit integer, got 3000000000; "
                          "keeping the default 90",
                          "GameSetting: field \"combatCD\" must be a number within the float range, got "
                          "1e39; keeping the default 1"));
  EXPECT_THAT(LinesAt(capture_, engine::LogLevel::Warning),
              ElementsAre("GameSetting: unknown field \"speed\" in the resource \"GameSetting\"; ignored"));
}

TEST_F(GameSettingJsonTest, DivisorsAndTheSlowMotionScaleAreRangeChecked) {
  struct Case {
    const char* json;
    int recovery;
    float gridHp;
    float bulletTime;
    bool logged;
  } cases[] = {
      {R"({"recoveryOneEnergyTime": 0})", 10, 10.0f, 0.1f, true},
      {R"({"recoveryOneEnergyTime": -5})", 10, 10.0f, 0.1f, true},
      {R"({"recoveryOneEnergyTime": 1})", 1, 10.0f, 0.1f, false},
      {R"({"oneGridHp": 0})", 10, 10.0f, 0.1f, true},
      {R"({"oneGridHp": -1.5})", 10, 10.0f, 0.1f, true},
      {R"({"oneGridHp": 0.5})", 10, 0.5f, 0.1f, false},
      {R"({"BulletTimeScale": 0})", 10, 10.0f, 0.1f, true},
      {R"({"BulletTimeScale": 1.5})", 10, 10.0f, 0.1f, true},
      {R"({"BulletTimeScale": -0.1})", 10, 10.0f, 0.1f, true},
      {R"({"BulletTimeScale": 1})", 10, 10.0f, 1.0f, false},
      {R"({"BulletTimeScale": 0.05})", 10, 10.0f, 0.05f, false},
  };
  for (const Case& c : cases) {
    capture_.Clear();
    GameSetting record = GameSetting::FromJson(c.json, log_);
    EXPECT_EQ(record.recoveryOneEnergyTime, c.recovery) << c.json;
    EXPECT_EQ(record.oneGridHp, c.gridHp) << c.json;
    EXPECT_EQ(record.BulletTimeScale, c.bulletTime) << c.json;
    EXPECT_EQ(LinesAt(capture_, engine::LogLevel::Error).size(), c.logged ? 1u : 0u) << c.json;
  }
  capture_.Clear();
  GameSetting::FromJson(R"({"BulletTimeScale": 2})", log_);
  EXPECT_THAT(LinesAt(capture_, engine::LogLevel::Error),
              ElementsAre("GameSetting: field \"BulletTimeScale\" is out of range (above 0 and at most "
                          "1), got 2; keeping the default 0.1"));
}

TEST_F(GameSettingJsonTest, EveryNumberIsRangeCheckedAndItsLineNamesTheField) {
  // Below 0 and past a million nothing is usable; the defaults sit inside every range.
  for (std::size_t i = 0; i < kDefaults.size(); ++i) {
    const GameSetting::Field& field = GameSetting::Fields()[i];
    if (std::holds_alternative<bool GameSetting::*>(field.member)) continue;
    if (std::holds_alternative<std::string GameSetting::*>(field.member)) continue;
    const bool isInt = std::holds_alternative<int GameSetting::*>(field.member);
    for (const char* bad : {"-5", "2147483647", "-2147483648"}) {
      if (std::string(bad) == "2147483647" && field.name == "firstLevelId") continue;
      const std::string value = isInt ? std::string(bad) : std::string(bad) + ".0";
      SCOPED_TRACE(std::string(field.name) + " = " + value);
      capture_.Clear();
      const GameSetting record = GameSetting::FromJson("{\"" + std::string(field.name) + "\": " + value + "}", log_);
      ExpectValue(record, field, kDefaults[i].second);
      const std::vector<std::string> errors = LinesAt(capture_, engine::LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_THAT(errors[0], HasSubstr("field \"" + std::string(field.name) + "\" is out of range"));
    }
  }
}

TEST_F(GameSettingJsonTest, TheBaseEnergyStaysWhereTheEnergyCapCanUseIt) {
  struct Case {
    const char* json;
    int baseEnergy;
    bool logged;
  } cases[] = {
      {R"({"baseEnergy": 2147483647})", 40, true}, {R"({"baseEnergy": -5})", 40, true},
      {R"({"baseEnergy": 0})", 0, false},          {R"({"baseEnergy": 1000000})", 1000000, false},
      {R"({"baseEnergy": 1000001})", 40, true},
  };
  for (const Case& c : cases) {
    capture_.Clear();
    EXPECT_EQ(GameSetting::FromJson(c.json, log_).baseEnergy, c.baseEnergy) << c.json;
    EXPECT_EQ(LinesAt(capture_, engine::LogLevel::Error).size(), c.logged ? 1u : 0u) << c.json;
  }
  capture_.Clear();
  GameSetting::FromJson(R"({"coinEpicProb": 120})", log_);
  EXPECT_THAT(LinesAt(capture_, engine::LogLevel::Error),
              ElementsAre("GameSetting: field \"coinEpicProb\" is out of range (from 0 to 100), got 120; keeping the "
                          "default 0.2"));
}

TEST_F(GameSettingJsonTest, ABrokenRecordYieldsTheDefaultsWithAnErrorLine) {
  for (const char* json : {"", "{\"moveSpd\": 4,", "[1, 2]", "42", "{\"moveSpd\": 4} trailing"}) {
    capture_.Clear();
    GameSetting record = GameSetting::FromJson(json, log_);
    EXPECT_EQ(record.moveSpd, 3.0f) << json;
    ASSERT_EQ(LinesAt(capture_, engine::LogLevel::Error).size(), 1u) << json;
    EXPECT_THAT(LinesAt(capture_, engine::LogLevel::Error)[0], HasSubstr("using the defaults")) << json;
  }
}

class GameSettingInstanceTest : public ::testing::Test {
 protected:
  void Write(std::string_view text) {
    std::filesystem::create_directories(paths_.resources());
    std::ofstream(paths_.resources() / "GameSetting.json", std::ios::binary) << text;
  }

  engine::TempDirectory dir_;
  engine::Paths paths_ = engine::Paths::Under(dir_.path());
};

TEST_F(GameSettingInstanceTest, LoadsTheResourceOnceAndKeepsIt) {
  Write(R"({"baseEnergy": 55})");
  engine::World world(engine::Services::ForTests(paths_), std::make_unique<engine::ManualClock>());
  EXPECT_EQ(GameSetting::Instance().baseEnergy, 55);
  Write(R"({"baseEnergy": 66})");
  EXPECT_EQ(GameSetting::Instance().baseEnergy, 55);
  EXPECT_EQ(&GameSetting::Instance(), &GameSetting::Instance());
}

TEST_F(GameSettingInstanceTest, AMissingResourceYieldsTheDefaultsWithOneErrorLine) {
  engine::World world(engine::Services::ForTests(paths_), std::make_unique<engine::ManualClock>());
  engine::LogCapture log(world.log());
  EXPECT_EQ(GameSetting::Instance().recoveryOneEnergyTime, 10);
  EXPECT_EQ(GameSetting::Instance().BulletTimeScale, 0.1f);
  EXPECT_THAT(LinesAt(log, engine::LogLevel::Error),
              ElementsAre("GameSetting: the resource \"GameSetting\" is missing; using the defaults"));
}

TEST_F(GameSettingInstanceTest, SetInstanceReplacesTheWorldsRecordOnly) {
  {
    engine::World world(engine::Services::ForTests(paths_), std::make_unique<engine::ManualClock>());
    GameSetting custom;
    custom.isCostEnergy = false;
    GameSetting::SetInstance(custom);
    EXPECT_FALSE(GameSetting::Instance().isCostEnergy);
  }
  Write("{}");
  engine::World next(engine::Services::ForTests(paths_), std::make_unique<engine::ManualClock>());
  EXPECT_TRUE(GameSetting::Instance().isCostEnergy);
}

TEST_F(GameSettingJsonTest, TheManifestHostIsATextAndAnythingElseKeepsItOff) {
  struct Case {
    const char* json;
    const char* host;
    bool logged;
  } cases[] = {
      {R"({"moreGameHost": "https://promo.example.test/"})", "https://promo.example.test/", false},
      {R"({"moreGameHost": ""})", "", false},
      {R"({"moreGameHost": 5})", "", true},
      {R"({"moreGameHost": true})", "", true},
      {R"({"moreGameHost": null})", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    capture_.Clear();
    const GameSetting record = GameSetting::FromJson(c.json, log_);
    EXPECT_EQ(record.moreGameHost, c.host);
    const std::vector<std::string> errors = LinesAt(capture_, engine::LogLevel::Error);
    EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_THAT(errors[0], HasSubstr("field \"moreGameHost\" must be a text"));
    }
  }
}

TEST(GameSettingContentTest, TheShippedRecordLoadsWithoutAComplaint) {
  std::ifstream in(GRIDBLADE_SOURCE_SETTINGS_FILE, std::ios::binary);
  ASSERT_TRUE(in) << GRIDBLADE_SOURCE_SETTINGS_FILE;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::Log log;
  engine::LogCapture capture(log);
  GameSetting::FromJson(text, log);
  EXPECT_THAT(capture.lines(), IsEmpty());

  // The build copies it to the runtime resource "GameSetting".
  engine::World world;
  engine::LogCapture worldLog(world.log());
  const GameSetting& loaded = GameSetting::Instance();
  EXPECT_GE(loaded.recoveryOneEnergyTime, 1);
  EXPECT_THAT(worldLog.lines(), IsEmpty());
}

}  // namespace
