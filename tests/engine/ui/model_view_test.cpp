// Models shown inside panels: the interface draw list carries each visible renderer below a
// ModelView after the view's own graphic, standing where the renderer stands, sized by its
// scale and turned by its yaw; renderers elsewhere are the world's to draw.
#include "engine/ui/model_view.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_draw_list.hpp"
#include "engine/world/renderer.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

TEST(ModelView, ItsRenderersAreDrawnInTheInterfaceAfterItsOwnGraphic) {
  UiFixture ui(1080, 1920);  // 1.5 pixels a canvas unit
  GameObject* view = ui.ImageBox("view", {100, 100}, {200, 300});  // centre (200, 250)
  view->AddComponent<ModelView>();
  GameObject* hero = ui.world.CreateGameObject("hero", view->transform());
  hero->transform()->SetLocalPosition({0, -100, 0});
  hero->transform()->SetLocalScale({80, 80, 80});
  hero->transform()->SetLocalEulerAngles({0, 60, 0});
  GameObject* body = ui.world.CreateGameObject("body", hero->transform());
  body->AddComponent<Renderer>()->model = "hero";
  GameObject* hidden = ui.world.CreateGameObject("cape", hero->transform());
  hidden->AddComponent<Renderer>()->visible = false;
  ui.ImageBox("cover", {0, 0}, {50, 50});  // drawn after the view
  ui.world.Frame();

  std::vector<UiDrawItem> items;
  CollectUiDrawList(ui.world, items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].object, view);
  const UiDrawItem& model = items[1];
  ASSERT_NE(model.model, nullptr);
  EXPECT_EQ(model.model->model, "hero");
  EXPECT_EQ(model.image, nullptr);
  EXPECT_NEAR(model.modelBase.x, 200 * 1.5f, 0.01f);
  EXPECT_NEAR(model.modelBase.y, 150 * 1.5f, 0.01f);
  EXPECT_NEAR(model.modelUnit, 80 * 1.5f, 0.01f);
  EXPECT_NEAR(model.modelYaw, 60, 0.01f);
  EXPECT_EQ(items[2].object->name(), "cover") << "what comes later in the panel covers the model";

  hero->transform()->SetParent(ui.canvasObject->transform(), false);
  CollectUiDrawList(ui.world, items);
  EXPECT_EQ(items.size(), 2u) << "outside a view the renderer is not the interface's";
}

}  // namespace
}  // namespace engine
