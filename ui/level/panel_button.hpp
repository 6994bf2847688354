#pragma once
// The level panels' buttons: a widget of the panel becomes a press button that runs one of the
// panel's operations, for as long as the panel lives.
//   BindPanelButton(*this, "ReturnBtn", &FailPanel::ReturnHome);      // found by name
//   BindPanelButton(*this, ccAgain(), &SettlementPanel::OnRestartBtnClick);  // given
// A missing widget is a warning line and no button (null).
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"

template <class Panel>
CustomButton* BindPanelButton(Panel& panel, engine::GameObject* widget, void (Panel::*action)(),
                              std::string_view nameForLog = "a button") {
  if (!widget) {
    panel.world().log().Warning(panel.gameObject()->name() + ": no " + std::string(nameForLog));
    return nullptr;
  }
  auto* button = widget->AddComponent<CustomButton>();
  button->onClick += [self = engine::Handle<Panel>(&panel), action] {
    if (self) (self.get()->*action)();
  };
  return button;
}

// The widget is the first descendant of that name, direct children first.
template <class Panel>
CustomButton* BindPanelButton(Panel& panel, std::string_view name, void (Panel::*action)()) {
  return BindPanelButton(panel, QJUtils::FindObjectByNameInAllChildren(panel.gameObject(), name), action,
                         "button " + std::string(name));
}
