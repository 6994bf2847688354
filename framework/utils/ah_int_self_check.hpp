#pragma once
// A diagnostic that a scene may carry: at its first frame it logs the masked sum 1 + 2 + 3
// ("[AHIntTest] : 6"). Nothing in the game creates it.
#include "engine/core/component.hpp"

class Test : public engine::Component {
 protected:
  void Start() override;
};
