/*
 * Follows a world object with a HUD panel and checks where the panel lands on the canvas and when
 * its children show. HudWorld places a tagged camera and a target, then creates the panel through
 * PanelManager. Tests move, switch off or destroy the target, let time run, and read ObjPos and
 * the children's active state.
 */
#include "framework/ui/ui_hud.hpp"

#include <gtest/gtest.h>

#include "engine/world/camera.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/framework/ui/panel_fixture.hpp"

namespace {

using panel_test::kHudPath;
using panel_test::PanelWorld;

// A HUD over a target in front of a main camera at the origin looking along +z.
struct HudWorld {
  HudWorld() {
    engine::GameObject* cameraObject = s.world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    target = s.world.CreateGameObject("Enemy");
    target->transform()->SetPosition({0, 0, 10});
    // The target must exist by now, because the callback hands it to the new panel.
    hud = PanelManager::Create<UIHUD>(kHudPath, s.canvasTransform(), [this](UIHUD* p) { p->Tager = target; });
  }
  // Looks the child up by name and dereferences the result at once, so the name must be one the
  // HUD really has.
  bool ChildShown(const char* name) const { return hud->transform()->Find(name)->gameObject()->activeSelf(); }

  PanelWorld s;
  engine::GameObject* target = nullptr;
  UIHUD* hud = nullptr;
};

TEST(UIHUD, FollowsItsTargetOnTheCanvas) {
  HudWorld h;
  ASSERT_NE(h.hud, nullptr);
  EXPECT_EQ(h.hud->Rect_HUDUI.get(), h.hud->transform());
  EXPECT_EQ(h.hud->sCanvas.get(), h.s.canvasTransform());
  h.s.Run(0.1f);
  // A target on the camera's axis projects to the middle of the screen, which is 360, 640 on this
  // canvas.
  EXPECT_FLOAT_EQ(h.hud->ObjPos.x, 360);
  EXPECT_FLOAT_EQ(h.hud->ObjPos.y, 640);
  EXPECT_EQ(static_cast<engine::RectTransform*>(h.hud->transform())->anchoredPosition, (engine::Vec2{360, 640}));

  // Further right on the screen: further right on the canvas.
  h.target->transform()->SetPosition({1, 0, 10});
  h.s.Run(0.1f);
  EXPECT_GT(h.hud->ObjPos.x, 360);
  EXPECT_FLOAT_EQ(h.hud->ObjPos.y, 640);
}

TEST(UIHUD, ATargetSwitchedOffHidesTheChildrenAndTheyStayHidden) {
  HudWorld h;
  h.s.Run(0.1f);
  ASSERT_TRUE(h.ChildShown("Icon"));
  // Kept as a copy, because the panel rewrites ObjPos while it follows.
  const engine::Vec2 before = h.hud->ObjPos;

  h.target->SetActive(false);
  // Moved while switched off, so a panel that went on following would show a changed ObjPos.
  h.target->transform()->SetPosition({2, 0, 10});
  h.s.Run(0.1f);
  EXPECT_FALSE(h.ChildShown("Icon"));
  EXPECT_FALSE(h.ChildShown("Label"));
  EXPECT_EQ(h.hud->ObjPos, before) << "no following while the target is off";

  h.target->SetActive(true);
  h.s.Run(0.1f);
  EXPECT_FALSE(h.ChildShown("Icon"));
  EXPECT_FALSE(h.ChildShown("Label"));
  EXPECT_GT(h.hud->ObjPos.x, before.x) << "following again";

  // The panel shows them itself; with the target on they stay shown.
  h.hud->transform()->Find("Icon")->gameObject()->SetActive(true);
  h.s.Run(0.1f);
  EXPECT_TRUE(h.ChildShown("Icon"));
}

TEST(UIHUD, ADestroyedTargetStopsEverything) {
  HudWorld h;
  h.s.Run(0.1f);
  h.s.world.Destroy(h.target);
  h.s.Run(0.1f);
  // Unlike a target switched off, a destroyed one leaves the children as they were.
  EXPECT_TRUE(h.ChildShown("Icon"));
  // The test never resets Tager; the reference reads empty because its object is gone.
  EXPECT_FALSE(h.hud->Tager);
}

}  // namespace
