// The window leaves a frame unpainted only when it would paint what is on the screen already:
// every change a player could see makes the frame differ from the one painted last.
#include "engine/backend/sdl/frame_digest.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

using nlohmann::json;

// One filled image and one text, so that the test can change the fields of both kinds. The fill
// starts at half, which leaves room for a small change.
const char* kScreen = R"({
  "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Bar", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [300, 40]},
     "components": [{"type": "Image", "color": "#3366cc", "imageType": "Filled", "fillMethod": "Horizontal",
                     "fillAmount": 0.5}]},
    {"name": "Label", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [400, 80]},
     "components": [{"type": "Text", "text": "金币 120", "fontSize": 40}]}
  ]})";

class FrameDigest : public OffscreenFixture {
 protected:
  // Paints one frame up front, so that the first Changed has something to compare with.
  FrameDigest() {
    Build(json::parse(R"({"name": "Main Camera", "tag": "MainCamera",
                          "components": [{"type": "Camera", "backgroundColor": "#101820"}]})"));
    Build(json::parse(kScreen));
    world.Frame();
    renderer.Render(world);
  }
  // Whether the frame as it stands differs from the one painted last.
  bool Changed() {
    // The world runs a frame first, so that what was set on the components is taken up before the
    // renderer collects.
    world.Frame();
    return renderer.frameRenderer()->Collect(world);
  }
  template <class T>
  T* On(const char* path) {
    // The object has to exist, since the result of Find is used unchecked.
    return world.Find(path)->GetComponent<T>();
  }
};

TEST_F(FrameDigest, AnUnchangedFrameIsTheSameAndEverySeenChangeDiffers) {
  EXPECT_FALSE(Changed()) << "nothing moved since the frame was painted";
  EXPECT_FALSE(Changed());

  // Fetched before the changes run, so showing the bar again needs no lookup while it is inactive.
  GameObject* bar = world.Find("Canvas/Bar");
  // The changes add up and run in this order: "shown again" needs the bar hidden by the entry
  // before it. A new entry must set a value that differs from what the earlier ones left, and be
  // visible: a fill of 0.51 moves the edge of the 300-wide bar from 150 to 153.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text", [&] { On<Text>("Canvas/Label")->text = "金币 121"; }},
      {"font size", [&] { On<Text>("Canvas/Label")->fontSize = 41; }},
      {"outline", [&] { On<Text>("Canvas/Label")->outline = true; }},
      {"text colour", [&] { On<Text>("Canvas/Label")->color = Color{1, 0, 0, 1}; }},
      {"fill", [&] { On<Image>("Canvas/Bar")->SetFillAmount(0.51f); }},
      {"image colour", [&] { On<Image>("Canvas/Bar")->color = Color{0, 1, 0, 1}; }},
      {"moved", [&] { dynamic_cast<RectTransform*>(world.Find("Canvas/Bar")->transform())->anchoredPosition.y += 1; }},
      {"resized", [&] { dynamic_cast<RectTransform*>(world.Find("Canvas/Label")->transform())->sizeDelta.x = 200; }},
      {"hidden", [&] { bar->SetActive(false); }},
      {"shown again", [&] { bar->SetActive(true); }},
      {"background", [&] { On<Camera>("Main Camera")->backgroundColor = Color{0, 0, 0, 1}; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(Changed());
    // Makes the changed frame the one to compare with. Without it the next entry would differ
    // because of this change, even if its own went unnoticed.
    renderer.frameRenderer()->Paint(world);
    EXPECT_FALSE(Changed()) << "the same again once painted";
  }
}

}  // namespace
}  // namespace engine::testing
