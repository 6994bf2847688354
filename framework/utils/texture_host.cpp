/*
 * Keeps one owned TextureHost per world and hands out plain pointers to it.
 */
#include "framework/utils/texture_host.hpp"

#include <string>
#include <utility>

#include "engine/core/world.hpp"

namespace {

struct TextureHostSlot {
  std::unique_ptr<TextureHost> host;
};

}  // namespace

void InstallTextureHost(engine::World& world, std::unique_ptr<TextureHost> host) {
  // Replacing a host destroys the previous one, so pointers obtained from RequireTextureHost must
  // not be kept across this call.
  world.Get<TextureHostSlot>().host = std::move(host);
}

TextureHost* RequireTextureHost(engine::World& world, const char* what) {
  TextureHostSlot* slot = world.TryGet<TextureHostSlot>();
  // The slot may exist yet be empty, if a null host was installed.
  if (slot && slot->host) return slot->host.get();
  world.log().Warning(std::string(what) + ": no renderer in this build, not available");
  return nullptr;
}
