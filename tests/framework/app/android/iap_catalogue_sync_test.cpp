// The store catalogue on the Android bridge: the shipped copy of the channel, the store's
// update kept in the persistent data while it still matches, the list and map built from
// them, and the product ids sent to the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/framework/app/android/android_app_world.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using android_test::AndroidWorld;

// The shipped catalogue lies under its channel's folder in the streaming assets. The stored update
// below has no channel in its path and lies in the persistent data.
constexpr const char* kShipped = "ChannelProfile/android_googleplay/productInfo.json";
constexpr const char* kUpdated = "ChannelProfile/productInfo.json";

// Builds one catalogue entry as JSON text, with title and description derived from the id:
// Product("A", "$1") has the title "A title" and the description "A text". The extra text is
// inserted raw, so it has to begin with its own comma.
std::string Product(const std::string& id, const std::string& price, const std::string& extra = "") {
  return R"({"productId":")" + id + R"(","price":")" + price + R"(","title":")" + id + R"( title","description":")" +
         id + R"( text")" + extra + "}";
}
// B carries an additional member so that a test can see whether rewriting the catalogue preserves
// it.
const std::string kAB = "[" + Product("A", "$1") + "," + Product("B", "$2", R"(,"tier":3)") + "]";

// Catalogue worlds: the Android bridge on android_googleplay, a store that can sell, and the
// shipped catalogue written before the application object wakes.
class CatalogueTest : public ::testing::Test {
 protected:
  // Creates a world whose start-up already sees the given files. Leaving out the shipped text
  // means the channel has no catalogue; the second text plays an update stored by an earlier run.
  std::unique_ptr<AndroidWorld> Start(const std::optional<std::string>& shipped,
                                      const std::optional<std::string>& updated = std::nullopt) {
    // The files and answers are set inside the callback because the application object reads them
    // as it wakes; set afterwards they would miss the start-up sync.
    auto w = std::make_unique<AndroidWorld>([&](AndroidWorld& a) {
      a.java->strings["GetChannel"] = {"android_googleplay"};
      a.java->booleans["IsIapSupported"] = {true};
      a.UseStreamingFolder();
      if (shipped) a.WriteStreaming(kShipped, *shipped);
      if (updated) a.world().resources().WritePersistentText(kUpdated, *updated);
    });
    return w;
  }
  static std::vector<std::string> Ids(QJApplication& app) {
    std::vector<std::string> ids;
    // Goes through the map instead of the list, so entries the map did not take are missing here
    // too. An entry reads like "A $1".
    for (const auto& p : app.IapProdcutsMap()) ids.push_back(p.productId + " " + p.price);
    return ids;
  }
  static std::vector<std::string> Sent(AndroidWorld& w) {
    std::vector<std::string> sent;
    for (const auto& call : w.java->calls())
      if (call.method == "SyncNetIapProducts") sent.push_back(call.signature + " " + call.args.at(0));
    return sent;
  }
};

TEST_F(CatalogueTest, TheStartUpSendsTheShippedProductIdsToTheStore) {
  auto w = Start(kAB);
  // The separator follows each id, the last one included, so two products give "A#%#B#%#".
  EXPECT_THAT(Sent(*w), ElementsAre("(Ljava/lang/String;)V A#%#B#%#"));
  EXPECT_THAT(Ids(*w->app), ElementsAre("A $1", "B $2"));
  const IapProduct* b = w->app->IapProdcutsMap().Find("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->title, "B title");
  EXPECT_EQ(b->description, "B text");
  EXPECT_EQ(w->app->IapProdcutsMap().Find("C"), nullptr);
}

TEST_F(CatalogueTest, NothingIsSentWhenTheStoreCannotSell) {
  auto w = std::make_unique<AndroidWorld>([](AndroidWorld& a) {
    a.java->strings["GetChannel"] = {"android_googleplay"};
    a.java->booleans["IsIapSupported"] = {false};
    a.UseStreamingFolder();
    a.WriteStreaming(kShipped, kAB);
  });
  EXPECT_THAT(Sent(*w), IsEmpty());
}

TEST_F(CatalogueTest, AnUpdateMergesOntoTheShippedTextsAndIsReadFromThenOn) {
  auto w = Start(kAB);
  int updated = 0;
  w->app->onIapProductUpdated += [&] { ++updated; };
  // Reading the products before the update makes sure that a list already built is renewed when
  // the report arrives.
  ASSERT_THAT(Ids(*w->app), ElementsAre("A $1", "B $2"));

  // A report is a flat run of four pieces per product: id, price, title and description.
  // Characters outside ASCII have to come through unchanged.
  w->Report("callback_updateProductIdentifiers", std::string("B#%#€3#%#Big B 🎁#%#new text"));
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(w->log.Count("NAV-callback_updateProductIdentifiers"), 1);
  EXPECT_THAT(Ids(*w->app), ElementsAre("A $1", "B €3"));
  EXPECT_EQ(w->app->IapProdcutsMap().Find("B")->title, "Big B 🎁");
  EXPECT_EQ(w->app->IapProdcutsMap().Find("A")->title, "A title");

  // The stored copy keeps the members it does not read.
  const auto stored = w->world().resources().ReadPersistentText(kUpdated);
  ASSERT_TRUE(stored);
  const auto json = nlohmann::json::parse(*stored);
  // Index 1 is B, since the stored copy keeps the shipped order. The report said nothing about the
  // tier, so it can only come from the shipped entry.
  EXPECT_EQ(json[1]["tier"], 3);
  EXPECT_EQ(json[1]["description"], "new text");
  EXPECT_EQ(w->app->NetIapProductInfoFilePath(), (w->world().resources().paths().persistent / kUpdated).string());

  // A later update for A alone: B is back to its shipped texts.
  w->Report("callback_updateProductIdentifiers", std::string("A#%#¥6#%#A#%#A"));
  // Updates do not add up: each one is merged onto the shipped catalogue, so the €3 from the first
  // report is gone.
  EXPECT_THAT(Ids(*w->app), ElementsAre("A ¥6", "B $2"));

  // An update naming no product still rewrites the copy, equal to the shipped one, and tells.
  w->Report("callback_updateProductIdentifiers", std::string("Z#%#1#%#2#%#3"));
  EXPECT_EQ(updated, 3);
  EXPECT_THAT(Ids(*w->app), ElementsAre("A $1", "B $2"));
  // An incomplete last group is skipped.
  w->Report("callback_updateProductIdentifiers", std::string("A#%#$9#%#t#%#d#%#B#%#$8"));
  // The report splits into six pieces. The first four update A; B and $8 are too few for a
  // product, so B keeps its shipped price.
  EXPECT_THAT(Ids(*w->app), ElementsAre("A $9", "B $2"));
}

TEST_F(CatalogueTest, AStoredUpdateSurvivesOnlyWhileItListsTheShippedIdsInOrder) {
  struct Case {
    const char* name;
    std::string updated;
    bool kept;
  };
  // Only the ids and their order decide. The first case has other prices than the shipped list and
  // is still kept.
  const Case cases[] = {
      {"same ids, same order", "[" + Product("A", "u1") + "," + Product("B", "u2") + "]", true},
      {"the package moved B before A", "[" + Product("B", "u2") + "," + Product("A", "u1") + "]", false},
      {"one product fewer", "[" + Product("A", "u1") + "]", false},
      {"one product more", "[" + Product("A", "u1") + "," + Product("B", "u2") + "," + Product("C", "u3") + "]", false},
      {"not JSON", "[{\"productId\":", false},
      {"an id that is not a text", R"([{"productId":1},{"productId":"B"}])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Start(kAB, c.updated);
    // A stored update that does not match is removed from the persistent data and not merely
    // ignored, and the products fall back to the shipped ones.
    EXPECT_EQ(w->world().resources().PersistentExists(kUpdated), c.kept);
    EXPECT_THAT(Ids(*w->app), c.kept ? ElementsAre("A u1", "B u2") : ElementsAre("A $1", "B $2"));
  }
}

TEST_F(CatalogueTest, WithoutACatalogueTheListIsEmptyAndSaysWhichChannelLacksOne) {
  auto w = Start(std::nullopt);
  EXPECT_TRUE(w->app->IapProdcuts().empty());
  EXPECT_TRUE(w->app->IapProdcutsMap().empty());
  EXPECT_THAT(Sent(*w), IsEmpty());
  // One message is expected although the list and the map were both asked for above.
  EXPECT_EQ(w->log.Count("StreamingAssets/ChannelProfile 中 【android_googleplay】 的渠道信息缺失，请检查！"), 1);

  int updated = 0;
  w->app->onIapProductUpdated += [&] { ++updated; };
  w->Report("callback_updateProductIdentifiers", std::string("A#%#1#%#2#%#3"));
  // With no shipped catalogue there is nothing to merge onto, so the listeners are not told
  // either.
  EXPECT_EQ(updated, 0);
  EXPECT_FALSE(w->world().resources().PersistentExists(kUpdated)) << "nothing written";
}

TEST_F(CatalogueTest, AnUnknownChannelIsAnEmptyCatalogueNotACrash) {
  auto w = std::make_unique<AndroidWorld>([](AndroidWorld& a) {
    a.java->strings["GetChannel"] = {"somewhere_else"};
    a.java->booleans["IsIapSupported"] = {true};
    a.UseStreamingFolder();
    // The Google Play catalogue is present on purpose: an unknown channel must not fall back to
    // it.
    a.WriteStreaming(kShipped, kAB);
  });
  EXPECT_TRUE(w->app->IapProdcutsMap().empty());
  // The brackets are empty because no channel was matched; the answer as received appears in the
  // other message.
  EXPECT_EQ(w->log.Count("StreamingAssets/ChannelProfile 中 【】 的渠道信息缺失，请检查！"), 1);
  EXPECT_EQ(w->log.Count("GetChannel: \"somewhere_else\" names no channel"), 1);
}

TEST_F(CatalogueTest, ABadCatalogueKeepsWhatWasReadBeforeTheFault) {
  struct Case {
    const char* name;
    std::string shipped;
    std::vector<std::string> ids;
  };
  // Reading stops at the fault and keeps the entries before it. With a repeated id the first price
  // stays and B, which follows, is lost; text that does not parse as a whole yields nothing.
  const Case cases[] = {
      {"a product without a price", "[" + Product("A", "$1") + R"(,{"productId":"B","title":"t","description":"d"}])",
       {"A $1"}},
      {"a price that is not a text", "[" + Product("A", "$1") + R"(,{"productId":"B","price":2,"title":"t","description":"d"}])",
       {"A $1"}},
      {"a repeated id stops the map", "[" + Product("A", "$1") + "," + Product("A", "$5") + "," + Product("B", "$2") + "]",
       {"A $1"}},
      {"not JSON", "[" + Product("A", "$1"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Start(c.shipped);
    EXPECT_EQ(Ids(*w->app), c.ids);
    bool logged = false;
    // Any line at error level will do, because the faults are reported with different messages.
    for (const auto& line : w->log.lines()) logged = logged || (line.level == engine::LogLevel::Error);
    EXPECT_TRUE(logged);
  }
}

}  // namespace
