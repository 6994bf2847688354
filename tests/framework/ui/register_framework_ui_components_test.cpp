/*
 * Registers the framework's UI components and builds a scene from JSON that names them, then
 * checks that each type name yields its component and that the listed fields arrive in it.
 * Registration has to come before Instantiate, which needs the names to create the components. The
 * scene covers enums, nested tuning values, vectors, a reference to another object and plain
 * numbers and flags.
 */
#include "framework/ui/register_framework_ui_components.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/world/camera.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/auto_language.hpp"
#include "framework/ui/canvas_scale_adjust.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/mobile_screen_orientation.hpp"
#include "framework/ui/safe_area.hpp"
#include "framework/ui/screen_shot.hpp"
#include "framework/ui/ui_drag.hpp"
#include "framework/ui/ui_event.hpp"

namespace {

TEST(FrameworkUiComponents, TemplatesNameThemWithTheirFields) {
  engine::World world;
  RegisterFrameworkUiComponents(world.Get<engine::ComponentRegistry>());
  // The camera is made before the scene because CanvasScaleAdjust does its fitting on creation,
  // which involves the orthographic camera tagged MainCamera.
  engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->orthographic = true;

  // Keys and enum words are spelled like the C++ members, tager and Postion included, and
  // templates rely on exactly these spellings. The tager entry names a child listed further down,
  // so the reference can be bound only once that child exists.
  const nlohmann::json scene = nlohmann::json::parse(R"({
    "name": "Home",
    "rect": {},
    "components": [
      {"type": "MobileScreenOrientation", "motionAxial1": "x", "motionAxial2": "z", "motionMode": "Postion",
       "setUp": {"sensitivity": 10, "maxTilt": 20}, "ReversePosition": [-1, 1, 1], "tager": "Backdrop"},
      {"type": "ScreenShot", "level": 3},
      {"type": "AnimationEventCallback"}, {"type": "AutoLanguage"}, {"type": "SafeArea"}
    ],
    "children": [
      {"name": "Backdrop", "rect": {}},
      {"name": "Start", "rect": {}, "components": [
        {"type": "Image"},
        {"type": "CustomButton", "NeedClickUpSound": true, "NeedClickScale": false},
        {"type": "UIEvent"}, {"type": "UIDrag"}]},
      {"name": "World", "rect": {}, "components": [
        {"type": "CanvasScaleAdjust", "Scale": 0.02, "MinWidth": 700, "MinHeight": 1200}]}
    ]})");
  engine::GameObject* home = engine::Instantiate(world, scene);
  ASSERT_NE(home, nullptr);

  auto* tilt = home->GetComponent<MobileScreenOrientation>();
  ASSERT_NE(tilt, nullptr);
  EXPECT_EQ(tilt->motionAxial1, MotionAxial::x);
  EXPECT_EQ(tilt->motionAxial2, MotionAxial::z);
  EXPECT_EQ(tilt->motionMode, MotionMode::Postion);
  // The setUp object names just two values, so it has to be merged into the defaults and must not
  // replace the whole tuning.
  EXPECT_EQ(tilt->setUp.sensitivity, 10);
  EXPECT_EQ(tilt->setUp.maxturnSpeed, 35) << "unnamed tuning keeps its default";
  EXPECT_EQ(tilt->setUp.maxTilt, 20);
  EXPECT_EQ(tilt->ReversePosition, (engine::Vec3{-1, 1, 1}));
  EXPECT_EQ(tilt->tager.get(), home->transform()->Find("Backdrop")->gameObject());

  ASSERT_NE(home->GetComponent<ScreenShot>(), nullptr);
  EXPECT_EQ(home->GetComponent<ScreenShot>()->level, 3);
  EXPECT_NE(home->GetComponent<AnimationEventCallback>(), nullptr);
  EXPECT_NE(home->GetComponent<AutoLanguage>(), nullptr);
  EXPECT_NE(home->GetComponent<SafeArea>(), nullptr);

  engine::GameObject* start = home->transform()->Find("Start")->gameObject();
  auto* button = start->GetComponent<CustomButton>();
  ASSERT_NE(button, nullptr);
  // The two flags have opposite values, so mixing up their keys would fail here.
  EXPECT_TRUE(button->NeedClickUpSound);
  EXPECT_FALSE(button->NeedClickScale);
  // These types are listed without fields, so their presence is all there is to check.
  EXPECT_NE(start->GetComponent<UIEvent>(), nullptr);
  EXPECT_NE(start->GetComponent<UIDrag>(), nullptr);

  auto* adjust = home->transform()->Find("World")->gameObject()->GetComponent<CanvasScaleAdjust>();
  ASSERT_NE(adjust, nullptr);
  // JSON numbers are read as doubles; 0.02 narrowed to float is the same value as 0.02f, which
  // makes the exact comparison valid.
  EXPECT_EQ(adjust->Scale, 0.02f);
  EXPECT_EQ(adjust->MinWidth, 700);
  EXPECT_EQ(adjust->MinHeight, 1200);
  // The fields have to be set before the component's creation step runs; otherwise the fitted
  // scale would be the default 0.01.
  EXPECT_EQ(home->transform()->Find("World")->localScale().x, 0.02f) << "fitted on creation with its fields";
}

}  // namespace
