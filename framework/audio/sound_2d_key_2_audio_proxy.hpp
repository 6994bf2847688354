#pragma once
// The resolvers over the sound table that start-up installs into SampleSound2D: a key is a
// row of SoundTemplate; the full one answers its ClipPath, IsLoop, Delay and volume, the
// other its ClipPath. Both answer false for a key the table lacks.
#include <string>

class Sound2DKey2AudioProxy {
 public:
  static bool OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                          float& volume);
  static bool OnKey2AudioNoParam(const std::string& key, std::string& clipResName);

  // Installs both into SampleSound2D for the active world (start-up's step).
  static void Install();
};
