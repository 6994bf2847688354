/*
 * Turns a sound key into playback settings by looking up its SoundTemplate row; Install hands the
 * two lookups to SampleSound2D as callbacks.
 */
#include "framework/audio/sound_2d_key_2_audio_proxy.hpp"

#include "data/config/sound_template.hpp"
#include "framework/audio/sample_sound_2d.hpp"

bool Sound2DKey2AudioProxy::OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop,
                                        float& delay, float& volume) {
  const SoundTemplate* row = SoundTemplate::Tem(key);
  // A missing row returns before any output is written, so the caller's variables keep the values
  // they had.
  if (!row) return false;
  clipResName = row->ClipPath;
  isLoop = row->IsLoop;
  delay = row->Delay;
  volume = row->volume;
  return true;
}

bool Sound2DKey2AudioProxy::OnKey2AudioNoParam(const std::string& key, std::string& clipResName) {
  const SoundTemplate* row = SoundTemplate::Tem(key);
  if (!row) return false;
  clipResName = row->ClipPath;
  return true;
}

void Sound2DKey2AudioProxy::Install() {
  SampleSound2D::SetOnKey2Audio(&Sound2DKey2AudioProxy::OnKey2Audio);
  SampleSound2D::SetOnKey2AudioNoParam(&Sound2DKey2AudioProxy::OnKey2AudioNoParam);
}
