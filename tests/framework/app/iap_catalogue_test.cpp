// The catalogue text's rules on their own: splitting the store's lists, merging an update,
// and texts from the store that are not well-formed.
#include "framework/app/iap_catalogue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using ::testing::ElementsAre;

// Checks the product catalogue's text functions without an engine world. A store answer is one
// string of parts joined by kIapSeparator; it is split, merged into the shipped JSON array and
// read back as products, which a map then holds by id.
TEST(IapCatalogueTest, SplittingKeepsEmptyParts) {
  struct Case {
    const char* text;
    std::vector<std::string> parts;
  };
  // Matching runs from the left without overlap: in "A#%#%#B" the separator after A uses up the
  // middle '#', so "%#B" is left as one part.
  const Case cases[] = {
      {"", {""}},
      {"A#%#B#%#", {"A", "B", ""}},
      {"#%##%#", {"", "", ""}},
      {"A#%B", {"A#%B"}},
      {"A#%#%#B", {"A", "%#B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitKeepingEmpty(c.text, kIapSeparator), c.parts) << c.text;
}

TEST(IapCatalogueTest, AMergeTouchesOnlyTheThreeTextsOfTheNamedProducts) {
  const std::string shipped =
      R"([{"productId":"A","price":"1","title":"a","description":"d","order":1},)"
      R"("not a product",{"productId":"B","price":"2","title":"b","description":"e"}])";
  // The update lists id, price, title and description in that order, so A's price goes from 1 to
  // 9.
  const std::optional<std::string> merged = MergeIapCatalogueUpdate(shipped, "A#%#9#%#T#%#D");
  ASSERT_TRUE(merged);
  const auto json = nlohmann::ordered_json::parse(*merged);
  // Comparing the dumped text also fixes the order of the keys and the untouched "order" field.
  EXPECT_EQ(json[0].dump(), R"({"productId":"A","price":"9","title":"T","description":"D","order":1})");
  EXPECT_EQ(json[1], "not a product");
  EXPECT_EQ(json[2]["price"], "2");
  EXPECT_FALSE(MergeIapCatalogueUpdate(R"({"productId":"A"})", "A#%#1#%#2#%#3")) << "not an array";
  EXPECT_FALSE(MergeIapCatalogueUpdate("", "A#%#1#%#2#%#3"));
}

TEST(IapCatalogueTest, IllFormedTextsFromTheStoreAreStoredReplaced) {
  const std::string shipped = R"([{"productId":"A","price":"1","title":"a","description":"d"}])";
  // The byte FF cannot occur in UTF-8; it comes back as the replacement character U+FFFD, encoded
  // EF BF BD.
  const std::optional<std::string> merged = MergeIapCatalogueUpdate(shipped, "A#%#\xFF#%#ok#%#d");
  ASSERT_TRUE(merged);
  const IapCatalogueRead read = ReadIapCatalogue(*merged);
  ASSERT_EQ(read.products.size(), 1u);
  EXPECT_EQ(read.products[0].price, "\xEF\xBF\xBD");
  EXPECT_EQ(read.products[0].title, "ok");
}

TEST(IapCatalogueTest, TheMapRefusesARepeatedIdAndKeepsItsOrder) {
  IapProductMap map;
  EXPECT_TRUE(map.Add({"1", "t", "z", "d"}));
  EXPECT_TRUE(map.Add({"2", "t", "a", "d"}));
  // Repeats the id "z", so it is refused and price 1 stays. Iteration follows insertion, z before
  // a, not sorting.
  EXPECT_FALSE(map.Add({"3", "t", "z", "d"}));
  std::vector<std::string> ids;
  for (const IapProduct& p : map) ids.push_back(p.productId + p.price);
  EXPECT_THAT(ids, ElementsAre("z1", "a2"));
  EXPECT_EQ(map.Find("z")->price, "1");
}

}  // namespace
