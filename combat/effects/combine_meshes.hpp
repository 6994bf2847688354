#pragma once
// Merges the meshes below its object into one mesh on the object itself, each kept as its
// own sub-mesh with the material it had, and switches off the renderers it took them from.
#include "engine/core/component.hpp"

class CombineMeshes : public engine::Component {
 public:
  void CombineMeshs();
};
