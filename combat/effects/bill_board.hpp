#pragma once
// Keeps its object turned as the main camera is, so a flat picture always faces the view.
#include "engine/core/component.hpp"

class BillBoard : public engine::Component {
 protected:
  void Update() override;
};
