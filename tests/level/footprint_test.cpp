// Cells from positions, and the cells an object's footprint covers.
#include "level/footprint.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "level/objects/zr_base_object_data.hpp"

namespace {

// Covers the arithmetic that turns positions, template ids and yaws into grid cells. A record's
// gridPos drops the fraction while KeyCellOf rounds, so the two can name different cells for one
// position. FootprintOf reads a size from an id, and FootprintCells lays that size out from the
// key cell for yaws close to a quarter turn, giving no cells for others.
TEST(Cells, ThePositionTruncatesWhileTheKeyCellRounds) {
  ZRBaseObjectData data;
  // 2.7 truncates to 2 but rounds to 3; -1.5 truncates toward zero to -1 but rounds to the even
  // -2.
  data.SetPosition({2.7f, 0.0f, -1.5f});
  EXPECT_EQ(data.gridPos, (GridPos{2, -1}));
  EXPECT_EQ(KeyCellOf(data.Position()), (GridPos{3, -2}));
}

TEST(Cells, KeyCellHalvesGoToEven) {
  // Rounding halves away from zero would give 1 for 0.5 and -3 for -2.5.
  EXPECT_EQ(KeyCellOf({0.5f, 0, 1.5f}), (GridPos{0, 2}));
  EXPECT_EQ(KeyCellOf({-0.5f, 0, -2.5f}), (GridPos{0, -2}));
  // The height, 9 here, plays no part; the second cell coordinate comes from z.
  EXPECT_EQ(KeyCellOf({4.49f, 9, 4.51f}), (GridPos{4, 5}));
}

TEST(Cells, FixedPointWritesTruncate) {
  EXPECT_EQ(ZRBaseObjectData::ToFixed(-0.0004f), 0);
  // 1.0005 times 1000 is about 1000.5 and loses its fraction.
  EXPECT_EQ(ZRBaseObjectData::ToFixed(1.0005f), 1000);
  EXPECT_EQ(ZRBaseObjectData::ToFixed(-3.0f), -3000);
  // Values beyond the 32-bit range stop at its ends; converting such a float directly to an
  // integer is undefined.
  EXPECT_EQ(ZRBaseObjectData::ToFixed(1e30f), 2147483647);
  EXPECT_EQ(ZRBaseObjectData::ToFixed(-1e30f), -2147483647 - 1);
  EXPECT_EQ(ZRBaseObjectData::FromFixed(2700), 2.7f);
}

TEST(Footprint, TemplateIdsGiveTheirSize) {
  EXPECT_EQ(*FootprintOf("1_1_SlimBlue"), (FootprintSize{1, 1}));
  EXPECT_EQ(*FootprintOf("2_3_Hall"), (FootprintSize{2, 3}));
  EXPECT_EQ(*FootprintOf("16_16_Big"), (FootprintSize{16, 16}));
  // Ids of any other form cover one cell.
  EXPECT_EQ(*FootprintOf("GroundLayer"), (FootprintSize{1, 1}));
  // No second underscore follows the sides, so the id is not of the sized form and its 2 is not
  // used.
  EXPECT_EQ(*FootprintOf("2_1"), (FootprintSize{1, 1}));
  EXPECT_EQ(*FootprintOf("a_1_x"), (FootprintSize{1, 1}));
  EXPECT_EQ(*FootprintOf("_1_x"), (FootprintSize{1, 1}));
}

TEST(Footprint, SidesOutsideOneToSixteenAreRefused) {
  // These do have the form of a size, so they are errors rather than one-cell ids. The list
  // includes negative sides, a number too long for 64 bits and two sides whose product would
  // overflow an int.
  for (const char* id : {"0_1_x", "1_0_x", "17_1_x", "1_-3_x", "-1_1_x", "99999999999999999999_1_x", "2147483647_2147483647_x"}) {
    const engine::Result<FootprintSize> size = FootprintOf(id);
    ASSERT_FALSE(size.ok()) << id;
    EXPECT_NE(size.error().find("outside 1 to 16"), std::string::npos) << size.error();
  }
}

struct TurnCase {
  const char* name;
  float yaw;
  std::vector<GridPos> cells;
};

class FootprintTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(FootprintTurn, LaysOutFromTheKeyCell) {
  // The vectors compare in order, so the key cell has to come first. At yaw 90 the second cell of
  // the 2 by 1 size moves from {6, 5} to {5, 4}.
  EXPECT_EQ(FootprintCells({5, 5}, GetParam().yaw, {2, 1}), GetParam().cells);
}

// The yaw is rounded to whole degrees first: 90.4 counts as 90, while 90.6 becomes 91 and lays
// nothing. 630 is 270 after one full turn.
INSTANTIATE_TEST_SUITE_P(
    TwoByOne, FootprintTurn,
    ::testing::Values(TurnCase{"Yaw0", 0, {{5, 5}, {6, 5}}}, TurnCase{"Yaw360", 360, {{5, 5}, {6, 5}}},
                      TurnCase{"Yaw90", 90, {{5, 5}, {5, 4}}}, TurnCase{"YawMinus270", -270, {{5, 5}, {5, 4}}},
                      TurnCase{"Yaw89_9999", 89.9999f, {{5, 5}, {5, 4}}}, TurnCase{"Yaw90_4", 90.4f, {{5, 5}, {5, 4}}},
                      TurnCase{"Yaw180", 180, {{5, 5}, {4, 5}}}, TurnCase{"YawMinus180", -180, {{5, 5}, {4, 5}}},
                      TurnCase{"Yaw270", 270, {{5, 5}, {5, 6}}}, TurnCase{"YawMinus90", -90, {{5, 5}, {5, 6}}},
                      TurnCase{"Yaw630", 630, {{5, 5}, {5, 6}}}, TurnCase{"Yaw45LaysNone", 45, {}},
                      TurnCase{"Yaw90_6LaysNone", 90.6f, {}}),
    [](const ::testing::TestParamInfo<TurnCase>& p) { return std::string(p.param.name); });

TEST(Footprint, OneByOneIsTheKeyCellAndTwoByTwoFillsASquare) {
  EXPECT_EQ(FootprintCells({-3, 7}, 180, {1, 1}), (std::vector<GridPos>{{-3, 7}}));
  // The cells run through y within each x.
  EXPECT_EQ(FootprintCells({0, 0}, 0, {2, 2}), (std::vector<GridPos>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(Footprint, QuarterTurnsAreRoundedAndBroughtIntoOneTurn) {
  EXPECT_EQ(QuarterTurnYaw(89.9999f), 90);
  EXPECT_EQ(QuarterTurnYaw(-0.3f), 0);
  EXPECT_EQ(QuarterTurnYaw(-90), 270);
  EXPECT_EQ(QuarterTurnYaw(720), 0);
  // Ten thousand whole turns plus 90, still exact in a float.
  EXPECT_EQ(QuarterTurnYaw(3600090.0f), 90);
  EXPECT_FALSE(QuarterTurnYaw(1e9f).has_value());  // 280 past whole turns
  EXPECT_FALSE(QuarterTurnYaw(30).has_value());
  EXPECT_FALSE(QuarterTurnYaw(std::numeric_limits<float>::quiet_NaN()).has_value());
  EXPECT_FALSE(QuarterTurnYaw(std::numeric_limits<float>::infinity()).has_value());
}

}  // namespace
