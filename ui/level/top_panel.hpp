#pragma once
// The top bar. The level sets its style and the energy-recovery display; for now the bar only
// keeps them.
#include "engine/core/component.hpp"

namespace engine {
class World;
}

class TopPanel : public engine::Component {
 public:
  enum class Style { Home = 0, Map = 1 };

  static TopPanel* Current(engine::World& world);

  Style style = Style::Home;
  bool showEnergyRecovery = true;

  void SetStyle(Style value) { style = value; }
  void SetEnergyRecoveryShow(bool show) { showEnergyRecovery = show; }
};
