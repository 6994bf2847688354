#pragma once
// Localises the labels below its object on creation (see AutoSetLabel).
#include "engine/core/component.hpp"

class AutoLanguage : public engine::Component {
 protected:
  void Awake() override;
};
