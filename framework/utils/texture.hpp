#pragma once
// The engine's in-memory picture under the names the utilities use.
#include "engine/world/texture.hpp"

using engine::CropLowerLeft;
using engine::ScaleBilinear;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TexturePtr;
