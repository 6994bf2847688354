#pragma once
// The panel factory:
//   auto* panel = PanelManager::Create<SettlementPanel>("UI/Prefabs/SettlementPanel", canvas,
//                                                       [](SettlementPanel* p) { p->onClose = ...; });
// 1. instantiates the template at `path` under `parent`, keeping its local placement;
// 2. adds a new T to the instance (its creation step, ending in SuperOnAwake, runs now; the
//    template carries the widgets and animators, not the panel component);
// 3. calls `callback(panel)`: the opener sets the panel's fields after SuperOnAwake and before
//    the panel's first frame (SuperOnStart);
// 4. runs the entry transition of `type`: CutScreen fades the overlay out after 0.6 s whatever
//    `delay` says; MoveInForUp, MoveInForDown and FadeIn run the transition of that name;
//    any other type runs none;
// 5. yields the panel.
// A missing template is logged; then nothing is made, the callback is skipped and the result
// is null.
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/ease.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class PanelManager {
 public:
  enum class CloseType {
    None = 0,
    CutScreen = 1,
    MoveInForUp = 2,
    MoveInForDown = 3,
    MoveOutToDownAndDestroy = 4,
    MoveOutToUpAndDestroy = 5,
    FadeIn = 6,
  };

  static constexpr float kDefaultDuration = 0.9f;
  static constexpr float kCutScreenDelay = 0.6f;

  template <class T>
    requires std::derived_from<T, EffectWidget>
  static T* Create(std::string_view path, engine::Transform* parent, ED_1Param<T*> callback = {},
                   CloseType type = CloseType::None, float duration = kDefaultDuration,
                   engine::Ease ease = engine::Ease::InOutSine, ED_1Param<T*> tweencallback = {}, float delay = 0) {
    engine::World* world = parent ? &parent->gameObject()->world() : engine::World::Active();
    if (!world) return nullptr;
    engine::GameObject* instance = engine::Instantiate(*world, std::string(path), parent, false);
    if (!instance) {
      world->log().Error("PanelManager.Create: no panel template at \"" + std::string(path) + "\"");
      return nullptr;
    }
    T* panel = instance->AddComponent<T>();
    if (!panel) {
      world->log().Error("PanelManager.Create: the panel of \"" + std::string(path) + "\" did not survive its set-up");
      return nullptr;
    }
    if (callback) callback(panel);
    switch (type) {
      case CloseType::CutScreen:
        panel->template BlankCutScreenIn<T>(duration, ease, std::move(tweencallback), kCutScreenDelay);
        break;
      case CloseType::MoveInForUp:
        panel->template MoveInForUp<T>(duration, ease, std::move(tweencallback), delay);
        break;
      case CloseType::MoveInForDown:
        panel->template MoveInForDown<T>(duration, ease, std::move(tweencallback), delay);
        break;
      case CloseType::FadeIn:
        panel->template FadeIn<T>(duration, ease, std::move(tweencallback), delay);
        break;
      default:
        break;
    }
    return panel;
  }

  // Loads the scene at once, replacing the current scenes (at this frame's scene switch).
  static void LoadScene(std::string_view sceneName);
};
