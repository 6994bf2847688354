#pragma once
// Base of the level's panels that for now are stand-ins: a framed card whose buttons close
// it and run the opener's callback. The full panels replace them with their own content.
#include <string_view>

#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class StandInPanel : public EffectWidget {
 protected:
  // The descendant `buttonName` becomes a press button that removes the panel, then runs
  // what `callback` (a field of this panel) holds at the time of the press.
  void BindClose(std::string_view buttonName, ED_Void* callback);

  void SuperOnStart() override {}
};
