/*
 * Maps the animation event's integer argument straight to a sound key; the handler is registered
 * on construction.
 */
#include "framework/scene/logo.hpp"

#include <string>

#include "framework/audio/sample_sound_2d.hpp"

Logo::Logo() {
  RegisterMessage(kEvent, [this](const engine::MessageArg& arg) { OnPlayTitleSound(engine::MessageInt(arg)); });
}

void Logo::OnPlayTitleSound(int index) { SampleSound2D::PlayEffect("logo0" + std::to_string(index)); }
