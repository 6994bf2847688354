// The cached element accessors of the panels: the first element of the exact name, direct
// children first; nothing looked up before its first use; a destroyed or missing element is
// looked up again at the next call.
#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_element.hpp"

namespace {

class Board : public engine::Component {
  PANEL_SELF_ELEMENT(Board)
  PANEL_ELEMENT(Mask)
  PANEL_ELEMENT(mask)
  PANEL_ELEMENT(title)
  PANEL_ELEMENT_KIND(title, Text, engine::Text)
};

class PanelElementTest : public ::testing::Test {
 protected:
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = d_.world().CreateGameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }

  engine::testing::Driver d_;
  engine::GameObject* root_ = d_.world().CreateGameObject("Board");
  Board* board_ = root_->AddComponent<Board>();
};

TEST_F(PanelElementTest, FindsTheShallowestElementOfTheExactNameAndThePanelItself) {
  // "title" deep in the first child and directly below the panel: the direct child wins, even
  // though the deep one comes first in child order.
  engine::GameObject* cell = Child(root_, "cell");
  Child(cell, "title");
  engine::GameObject* shallow = Child(root_, "title");
  engine::GameObject* upper = Child(cell, "Mask");
  engine::GameObject* lower = Child(root_, "mask");

  EXPECT_EQ(board_->ccBoard(), root_);
  EXPECT_EQ(board_->ccBoardTransform(), root_->transform());
  EXPECT_EQ(board_->cctitle(), shallow);
  EXPECT_EQ(board_->cctitleTransform(), shallow->transform());
  EXPECT_EQ(board_->ccMask(), upper) << "case counts";
  EXPECT_EQ(board_->ccmask(), lower);
}

TEST_F(PanelElementTest, LooksUpOnFirstUseKeepsTheLiveResultAndRetriesAfterLossOrMiss) {
  EXPECT_EQ(board_->cctitle(), nullptr);
  EXPECT_EQ(board_->cctitle_Text(), nullptr);
  // Missing at the first call: the element made afterwards is found at the next one.
  engine::GameObject* first = Child(root_, "title");
  first->AddComponent<engine::Text>();
  EXPECT_EQ(board_->cctitle(), first);
  ASSERT_NE(board_->cctitle_Text(), nullptr);

  // A live cached element is kept although an earlier one of the name now exists.
  engine::GameObject* second = Child(root_, "title");
  second->transform()->SetSiblingIndex(0);
  EXPECT_EQ(board_->cctitle(), first);

  // Once it is destroyed, the next call fetches again, and so do the kinds through it.
  d_.world().Destroy(first);
  d_.Frames(1);
  EXPECT_EQ(board_->cctitle(), second);
  EXPECT_EQ(board_->cctitleTransform(), second->transform());
  EXPECT_EQ(board_->cctitle_Text(), nullptr) << "the new element carries no text";
}

}  // namespace
