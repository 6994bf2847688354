#pragma once
// A material: the shader it draws with, by name, and the values it gives that shader.
// Renderers share materials through MaterialPtr; a change to one shows on all that hold it.
// The engine runs no shaders of its own: a backend draws what it recognises (a colour, a
// texture offset) and image effects run the CPU passes registered for the shader (ShaderPasses).
#include <memory>
#include <string>

#include "engine/world/material_property_block.hpp"

namespace engine {

struct Material {
  std::string name;
  std::string shader;
  MaterialPropertyBlock properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
