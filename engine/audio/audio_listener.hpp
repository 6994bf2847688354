#pragma once
// Marks the object whose position a positional mix would hear from. The master volume and
// pause belong to the world's AudioSystem (SetListenerVolume, SetListenerPaused).
#include "engine/core/component.hpp"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
