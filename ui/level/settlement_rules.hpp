#pragma once
// The arithmetic of the settlement screen, apart from its widgets: the time stages of a level
// row, the gifts earned, the diamond gifts already earned at an earlier clear, the place of
// the time marker and the three "beyond" percentages.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/item_type.hpp"

namespace settlement {

// A gift of the level row: its kind and id (an amount for gold and diamonds).
struct Gift {
  ItemType kind = ItemType::Coin;
  std::string id;
};

// The three stages of "dropTime" ("60,30,10": integer percentages) as ratios; nothing unless
// the text holds exactly three integers.
std::optional<std::array<float, 3>> ParseStages(std::string_view dropTime);

// The three gifts of "dropType" and "dropId"; nothing unless each holds at least three parts
// and every kind is an integer.
std::optional<std::array<Gift, 3>> ParseGifts(std::string_view dropType, std::string_view dropId);

// The time-left ratio (M - S) / M; not a number when the row has no time (M = 0).
float TimeLeftRatio(float maxTime, int usedSeconds);

// 3 when q reaches stage 1, 2 when it reaches stage 2, else 1 (also for a ratio that is not a
// number).
int GiftCount(float q, const std::array<float, 3>& stages);

// Where the time marker stands, as a share of the bar: q for two or three gifts; with one gift
// at least stage 3 (stage 3 for a ratio that is not a number).
float TimeMarker(float q, int gifts, float stage3);

// Gift i (1, 2, 3) was earned at the last clear when that clear's result r is at least 4 - i;
// an earned diamond gift pays its diamonds again as coins, times the tuning ratio.
void ConvertEarlierDiamonds(std::array<Gift, 3>& gifts, int lastResult, int diamondChangeCoinRatio);

// The "beyond" percentages, before the "%": time left and kills clamped to 30..100, chests
// 0..100. A row without time, enemies or chests (0) shows the lowest share.
int TimeBeyond(float usedTime, float maxTime);
int KillBeyond(int killNum, float maxEnemy);
int TreasureBeyond(int treasureOpenNum, float maxTreasure);

}  // namespace settlement
