#pragma once
// The application object's sound: the creation step adds the 2D player (which also brings
// the scene's audio listener) and then the positional one.
#include "engine/core/game_object.hpp"

class Sound2D;
class Sound3D;

struct SoundComponents {
  Sound2D* sound2D = nullptr;
  Sound3D* sound3D = nullptr;
};

SoundComponents AddSoundComponents(engine::GameObject& object);
