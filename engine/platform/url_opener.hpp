#pragma once
// Opening a web address in the device's browser: `world.Get<UrlOpener>().Open(url)`. Only
// http and https addresses are opened, and never through a shell; every open is recorded in
// the world's PlatformRecorder as {"OpenURL", {url}}. The desktop window installs the
// system's opener; a headless world only records.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

class UrlOpener {
 public:
  // Hands the address to the platform; false when it could not.
  using Backend = std::function<bool(const std::string& url)>;

  explicit UrlOpener(World& world) : world_(world) {}

  // False (with a log line) for an address that is not http or https.
  bool Open(std::string_view url);
  void SetBackend(Backend backend) { backend_ = std::move(backend); }

 private:
  World& world_;
  Backend backend_;
};

}  // namespace engine
