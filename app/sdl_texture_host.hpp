#pragma once
// The texture host of the desktop program, over the SDL renderer: captures draw the camera's
// view with the offscreen software renderer (the same pixels in the window and headless), and
// picture files are real PNG (written) and PNG or JPEG (read).
#include <memory>

#include "framework/utils/texture_host.hpp"

std::unique_ptr<TextureHost> MakeSdlTextureHost(engine::World& world);
