// The waiting overlay fades in and out on real time, is destroyed after its fade-out unless
// shown again meanwhile, and its instance reads empty once it is gone.
#include "framework/ui/waitting_dialog.hpp"

#include <gtest/gtest.h>

#include "engine/testing/driver.hpp"
#include "engine/ui/canvas_group.hpp"

namespace {

class WaittingDialogTest : public ::testing::Test {
 protected:
  engine::testing::Driver driver_;
  float Alpha() { return WaittingDialog::instance()->mCanvasGroup->alpha; }
};

TEST_F(WaittingDialogTest, ShowAndHideFadeOnRealTimeThenTheDialogGoes) {
  driver_.world().SetTimeScale(0);  // a paused game still sees the fades
  WaittingDialog::Show();
  ASSERT_NE(WaittingDialog::instance(), nullptr);
  ASSERT_NE(driver_.Find("WaittingDialog"), nullptr);
  EXPECT_EQ(Alpha(), 0.0f);
  driver_.AdvanceReal(0.15f);
  EXPECT_GT(Alpha(), 0.2f);
  EXPECT_LT(Alpha(), 0.8f);
  driver_.AdvanceReal(0.2f);
  EXPECT_EQ(Alpha(), 1.0f);
  WaittingDialog::Hide();
  driver_.AdvanceReal(0.2f);
  ASSERT_NE(WaittingDialog::instance(), nullptr);
  EXPECT_LT(Alpha(), 1.0f);
  driver_.AdvanceReal(0.2f);
  EXPECT_EQ(WaittingDialog::instance(), nullptr);
  EXPECT_EQ(driver_.Find("WaittingDialog"), nullptr);
}

TEST_F(WaittingDialogTest, AShowDuringTheFadeOutKeepsTheDialog) {
  WaittingDialog::Show();
  driver_.AdvanceReal(0.4f);
  WaittingDialog* dialog = WaittingDialog::instance();
  WaittingDialog::Hide();
  driver_.AdvanceReal(0.1f);
  WaittingDialog::Show();
  driver_.AdvanceReal(1.0f);
  EXPECT_EQ(WaittingDialog::instance(), dialog) << "the same dialog, not a second one";
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(driver_.world().FindObjectsOfType<WaittingDialog>().size(), 1u);
}

TEST_F(WaittingDialogTest, DestroyForgetsTheInstance) {
  WaittingDialog::Show();
  WaittingDialog::instance()->Destroy();
  EXPECT_EQ(WaittingDialog::instance(), nullptr);
  WaittingDialog::Hide();  // nothing to hide: no effect
  WaittingDialog::Show();
  EXPECT_NE(WaittingDialog::instance(), nullptr);
}

}  // namespace
