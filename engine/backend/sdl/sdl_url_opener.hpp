#pragma once
// The desktop's browser behind the world's UrlOpener (SDL_OpenURL, which starts no shell).
namespace engine {
class World;
void InstallSdlUrlOpener(World& world);
}  // namespace engine
