#pragma once
// A portrait phone world (720 x 1280, one canvas unit per pixel) whose templates come from an
// in-memory map: the scene's "Canvas" with its blank "CutScreen" overlay, and small panel
// templates that carry widgets but no panel component.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/core/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/ui/effect_widget.hpp"

namespace panel_test {

using nlohmann::json;

inline json CanvasTemplate() {
  return json::parse(R"({
    "name": "Canvas",
    "rect": {},
    "components": [{"type": "Canvas", "referenceResolution": [720, 1280]}],
    "children": [
      {"name": "CutScreen",
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Image", "color": "#000000"}, {"type": "CanvasGroup"}]}
    ]})");
}

// A full-screen panel with a title and a button, placed off-centre in the template so the
// creation step's move to (0, 0, 0) shows.
inline json PanelTemplate() {
  return json::parse(R"({
    "name": "TestPanel",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "position": [40, 50, 0]},
    "children": [
      {"name": "Title", "rect": {"sizeDelta": [400, 80]}, "components": [{"type": "Text", "text": "title"}]},
      {"name": "OkButton", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}]}
    ]})");
}

// A HUD: anchored at the canvas's lower-left corner, with two children to hide.
inline json HudTemplate() {
  return json::parse(R"({
    "name": "TestHud",
    "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 40]},
    "children": [
      {"name": "Icon", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image"}]},
      {"name": "Label", "rect": {"sizeDelta": [60, 40]}, "components": [{"type": "Text", "text": "x"}]}
    ]})");
}

inline constexpr const char* kPanelPath = "UI/Prefabs/TestPanel";
inline constexpr const char* kHudPath = "UI/Prefabs/TestHud";

// What the test panels did, in order.
struct PanelJournal {
  std::vector<std::string> lines;
};

// Notes its set-up hooks, and whether the template's widgets were there for them.
class JournalPanel : public EffectWidget {
 protected:
  void SuperOnAwake() override {
    const bool widgets = transform()->FindDeep("Title") && transform()->FindDeep("OkButton");
    world().Get<PanelJournal>().lines.push_back(widgets ? "SuperOnAwake with widgets" : "SuperOnAwake without widgets");
  }
  void SuperOnStart() override {
    world().Get<PanelJournal>().lines.push_back("SuperOnStart at frame " + std::to_string(world().time().frameCount));
  }
};

struct PanelWorld {
  explicit PanelWorld(bool withCanvas = true) {
    world.Get<engine::Screen>().SetSize(720, 1280);
    files["UI/Canvas"] = CanvasTemplate();
    files[kPanelPath] = PanelTemplate();
    files[kHudPath] = HudTemplate();
    world.Get<engine::TemplateLibrary>().SetLoader([this](std::string_view path) -> std::optional<json> {
      auto it = files.find(std::string(path));
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
    if (withCanvas) canvas = engine::Instantiate(world, "UI/Canvas");
  }

  engine::Transform* canvasTransform() const { return canvas->transform(); }
  engine::GameObject* cutScreen() const { return canvas->transform()->Find("CutScreen")->gameObject(); }
  engine::CanvasGroup* overlay() const { return cutScreen()->GetComponent<engine::CanvasGroup>(); }
  std::vector<std::string>& journal() { return world.Get<PanelJournal>().lines; }
  // Runs frames of 1/60 s for about `seconds`.
  void Run(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::World world;
  std::map<std::string, json> files;
  engine::GameObject* canvas = nullptr;
};

}  // namespace panel_test
