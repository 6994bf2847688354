// The store catalogue: the shipped copy of the channel, the copy the store's update leaves in
// the persistent data, the product list and map built from them, and the update itself.
#include <filesystem>
#include <system_error>

#include "engine/core/world.hpp"
#include "framework/app/qj_application.hpp"
#include "framework/utils/qj_utils.hpp"

std::string QJApplication::ChannelProfilePath() {
  const auto folder = world().resources().PersistentPath("ChannelProfile");
  if (!folder) return {};
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  if (error) world().log().Error("ChannelProfile: cannot make " + folder->string() + ": " + error.message());
  return folder->string();
}

std::string QJApplication::NetIapProductInfoFilePath() {
  const std::string folder = ChannelProfilePath();
  return folder.empty() ? folder : (std::filesystem::path(folder) / "productInfo.json").string();
}

std::optional<std::string> QJApplication::localIapProductInfoJson() { return ShippedIapProductInfo(channel()); }

std::optional<std::string> QJApplication::ShippedIapProductInfo(std::optional<Channel> current) {
  if (!current) return std::nullopt;
  return QJUtils::ReadStreamingAssets(std::string("ChannelProfile/") + ChannelName(*current) + "/productInfo.json");
}

void QJApplication::VerifyNetIapProductInfo() {
  engine::Resources& files = world().resources();
  if (!files.PersistentExists(kNetIapProductFile)) return;
  const std::optional<std::string> updated = files.ReadPersistentText(kNetIapProductFile);
  const std::optional<std::string> shipped = localIapProductInfoJson();
  if (updated && shipped && IapCatalogueIdsMatch(*updated, *shipped)) return;
  // A package whose catalogue changed (or a damaged copy): the shipped texts count again.
  world().log().Warning("productInfo.json: the stored update no longer matches the shipped catalogue; removed");
  files.DeletePersistent(kNetIapProductFile);
}

const std::vector<QJApplication::IapProduct>& QJApplication::IapProdcuts() {
  if (!mIapProdcutDirty) return mIapProdcuts;
  mIapProdcuts.clear();
  mIapProdcutDirty = false;
  VerifyNetIapProductInfo();
  engine::Resources& files = world().resources();
  const bool fromUpdate = files.PersistentExists(kNetIapProductFile);
  // The channel is the native side's answer, asked again on every read: once here.
  const std::optional<Channel> current = fromUpdate ? std::nullopt : channel();
  const std::optional<std::string> text =
      fromUpdate ? files.ReadPersistentText(kNetIapProductFile) : ShippedIapProductInfo(current);
  if (!text || text->empty()) {
    world().log().Error(std::string("StreamingAssets/ChannelProfile 中 【") + (current ? ChannelName(*current) : "") +
                        "】 的渠道信息缺失，请检查！");
    return mIapProdcuts;
  }
  IapCatalogueRead read = ReadIapCatalogue(*text);
  mIapProdcuts = std::move(read.products);
  if (read.error)
    world().log().Error(std::string("productInfo.json") + (fromUpdate ? " (stored update)" : "") + ": " + *read.error);
  return mIapProdcuts;
}

const IapProductMap& QJApplication::IapProdcutsMap() {
  if (!mIapProdcutMapDirty) return mIapProdcutsMap;
  mIapProdcutsMap.clear();
  mIapProdcutMapDirty = false;
  for (const IapProduct& product : IapProdcuts()) {
    if (!mIapProdcutsMap.Add(product)) {
      world().log().Error("productInfo.json: the product id \"" + product.productId + "\" occurs twice");
      break;
    }
  }
  return mIapProdcutsMap;
}

void QJApplication::callback_updateProductIdentifiers(const std::string& productIdentifiers) {
  world().log().Info("NAV-callback_updateProductIdentifiers");
  // Always onto the shipped texts: products the update leaves out keep them.
  const std::optional<std::string> shipped = localIapProductInfoJson();
  const std::optional<std::string> merged =
      shipped ? MergeIapCatalogueUpdate(*shipped, productIdentifiers) : std::nullopt;
  if (!merged) {
    world().log().Error("productInfo.json: the shipped catalogue cannot be read; the store's update is dropped");
    return;
  }
  ChannelProfilePath();
  // Written beside and renamed over, so a crash never leaves half a catalogue.
  if (!world().resources().WritePersistentText(kNetIapProductFile, *merged)) {
    world().log().Error("productInfo.json: the store's update could not be written");
    return;
  }
  mIapProdcutDirty = true;
  mIapProdcutMapDirty = true;
  onIapProductUpdated();
}
