// Texts the phone's native side and the package hand the platform bridge: the store catalogue
// (as shipped, as the store's update leaves it, and the update message itself) and the ad
// configuration. Any bytes read without a crash, and a merged catalogue reads back.
// The first byte picks the reader; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/app/ad_config.hpp"
#include "framework/app/iap_catalogue.hpp"

namespace {

constexpr std::string_view kShipped =
    R"([{"productId":"A","price":"1","title":"a","description":"d"},)"
    R"({"productId":"B","price":"2","title":"b","description":"e","tier":3}])";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0:
      ReadIapCatalogue(text);
      break;
    case 1:
      IapCatalogueIdsMatch(text, kShipped);
      IapCatalogueIdsMatch(text.substr(0, text.size() / 2), text.substr(text.size() / 2));
      break;
    case 2:
      // The store's update onto the shipped catalogue, and a shipped text of any shape.
      // The store's update onto the shipped catalogue must read back whole; a shipped text of
      // any shape merges or is refused.
      if (const auto merged = MergeIapCatalogueUpdate(kShipped, text)) {
        const IapCatalogueRead read = ReadIapCatalogue(*merged);
        if (read.error || read.products.size() != 2) __builtin_trap();
      }
      if (const auto merged = MergeIapCatalogueUpdate(text, "A#%#p#%#t#%#d")) ReadIapCatalogue(*merged);
      break;
    default:
      ParseAdConfig(text);
      break;
  }
  return 0;
}
