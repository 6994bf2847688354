/*
 * Attaches both sound components to the given object and hands back the pointers AddComponent
 * returned.
 */
#include "framework/audio/sound_components.hpp"

#include "framework/audio/sound_2d.hpp"
#include "framework/audio/sound_3d.hpp"

SoundComponents AddSoundComponents(engine::GameObject& object) {
  SoundComponents added;
  added.sound2D = object.AddComponent<Sound2D>();
  added.sound3D = object.AddComponent<Sound3D>();
  return added;
}
