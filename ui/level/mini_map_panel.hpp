#pragma once
// The mini-map toggle of the level scene. For now it only keeps whether the map is open (it
// starts open); the map view itself comes with the mini-map camera.
#include "engine/core/component.hpp"

class MiniMapPanel : public engine::Component {
 public:
  bool _isOpen = true;
};
