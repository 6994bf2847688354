#pragma once
// Keeps a mini-map icon's heading while its parent (the hero or a map object) turns: each
// frame its local angles become (its own x, minus the parent's local yaw, the parent's local z).
#include "engine/core/component.hpp"

class FixMapIconRotation : public engine::Component {
 protected:
  void Update() override;
};
