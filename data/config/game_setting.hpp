#pragma once
// The tuning record: one flat record of the game's tuning values, loaded once per world from
// the settings resource "GameSetting" (a JSON object of field names; an absent field keeps
// its default). Every reader reads fields of Instance() directly.
//
// A missing or broken resource yields the defaults with an error line, never no record. A
// field of the wrong type keeps its default with an error line; an unknown field is reported
// and ignored. Every number is range-checked: out of range, the field keeps its default, with
// an error line naming it.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/log.hpp"

class GameSetting {
 public:
  int firstLevelId = 10000;
  bool isHidePassRoad = true;
  bool isCostEnergy = true;
  int baseEnergy = 40;
  int diamondChangeCoinRatio = 40;
  float ADRecoveryEnergyRatio = 0.3f;
  int recoveryOneEnergyTime = 10;
  float blockShowTime = 0.3f;
  float blockHideTime = 0.3f;
  float groundObjShowDelay = 0.08f;
  float gameObjShowDelay = 0.1f;
  int moveViewRange = 4;
  float moveSpd = 3.0f;
  float rotateTime = 0.3f;
  float goodDamageRatio = 2.0f;
  float badDamageRatio = 0.3f;
  float chargeDamageRatio = 0.2f;
  float defenseDamageRatio = 0.2f;
  float criDamageRatio = 1.5f;
  float combatCD = 1.0f;
  float oneGridHp = 10.0f;
  float BulletTimeScale = 0.1f;
  int defaultEventRange = 10;
  int dropGoldValue = 1;
  int dropDiamondValue = 1;
  int dropExpValue = 1;
  int HP_S_Recovery = 20;
  int HP_L_Recovery = 50;
  int doorKeyMaxNum = 1;
  int treasureKeyMaxNum = 1;
  float coinNormalProb = 7.0f;
  float coinRareProb = 2.8f;
  float coinEpicProb = 0.2f;
  float diamondNormalProb = 7.0f;
  float diamondRareProb = 2.8f;
  float diamondEpicProb = 0.2f;
  int coinDrawCost = 90;
  int diamondDrawOneCost = 10;
  int diamondDrawTenCost = 90;
  // The web host that serves the cross-promotion manifest; empty keeps cross-promotion off.
  std::string moreGameHost;

  // The world's record, loaded from the resource "GameSetting" on first use.
  static const GameSetting& Instance();
  // Replaces the world's record (tests, tools).
  static void SetInstance(const GameSetting& record);
  // A record from the resource's JSON text; `source` names it in the log lines.
  static GameSetting FromJson(std::string_view jsonText, engine::Log& log,
                              std::string_view source = "the resource \"GameSetting\"");

  // The fields, in order, for loading and for tests.
  struct Field {
    std::string_view name;
    std::variant<int GameSetting::*, float GameSetting::*, bool GameSetting::*, std::string GameSetting::*> member;
    // Accepted values (all when null), and how the log line words the range.
    bool (*inRange)(float value) = nullptr;
    std::string_view range;
  };
  static std::span<const Field> Fields();
};
