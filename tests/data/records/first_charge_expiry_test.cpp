// The end of the two timed first-charge bonuses, checked during a run on the fixed test clock.
#include <gtest/gtest.h>

#include "data/records/record_util.hpp"
#include "data/records/time_util.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

class FirstChargeExpiryTest : public RecordsTest {
 protected:
  void SetUp() override { RecordUtil::LoadData(); }

  // Puts the first-charge flag, both factors and both end times in place, since the expiry check
  // depends on them together. 259200 seconds are 72 * 3600, or 72 hours. A factor of 1 stands for
  // no bonus.
  void Grant(float discount, float expRatio) {
    RecordUtil::SetHasFirstCharge();
    RecordUtil::SetExtraDiscount(discount);
    RecordUtil::SetExtraExpRatio(expRatio);
    TimeUtil::addToOneTime(259200, RecordUtil::kExtraDiscountTimeKey);
    TimeUtil::addToOneTime(259200, RecordUtil::kExtraExpTimeKey);
  }
};

TEST_F(FirstChargeExpiryTest, BothBonusesEndTogetherAtSeventyTwoHours) {
  Grant(0.8f, 1.2f);
  // One second before the end both bonuses still hold; the next second ends them.
  clock().AdvanceSeconds(259199);
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.2f);

  clock().AdvanceSeconds(1);
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f);
  // The reset is written as well, so a later load does not bring the old factors back.
  EXPECT_EQ(prefs().GetFloat("extraDiscount"), 1.0f);
  EXPECT_EQ(prefs().GetFloat("extraExpRatio"), 1.0f);
}

TEST_F(FirstChargeExpiryTest, ABonusGrantedAloneOutlivesItsEnd) {
  Grant(0.8f, 1.0f);
  // This is 140800 seconds past the end, yet the discount stays because the experience factor was
  // already 1.
  clock().AdvanceSeconds(400000);
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);
}

TEST_F(FirstChargeExpiryTest, FactorsWithoutAFirstChargeAreLeftAsTheyAre) {
  // Set directly in memory, without the flag or any end time.
  RecordUtil::extraDiscount() = 0.8f;
  RecordUtil::extraExpRatio() = 1.2f;
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);
  EXPECT_FALSE(prefs().HasKey("extraDiscount"));
}

}  // namespace
