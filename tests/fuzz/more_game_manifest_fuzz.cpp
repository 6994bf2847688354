// A cross-promotion manifest from a web host: any text reads without a crash, and whatever
// is listed names a cache file inside the cache folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/moregame/more_game_manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MoreGameManifestContext context{"self", "https://host.test/", "-chinese", "/cache/QJMoreGame/"};
  const MoreGameManifest manifest =
      ParseMoreGameManifest(std::string_view(reinterpret_cast<const char*>(data), size), context);
  for (const MoreGameInfo& info : manifest.games) {
    if (!IsSafeGameId(info.GameID) || info.GameID == "self") std::abort();
    if (info.GifLocalPath != context.cacheFolder + info.GameID + ".gif") std::abort();
  }
  return 0;
}
