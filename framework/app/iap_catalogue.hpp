#pragma once
// The store catalogue's text, "productInfo.json": a JSON array of objects, one per product,
// each with the string members "productId", "price", "title" and "description" (other members
// are ignored on reading and kept on rewriting). These are the catalogue's pure rules; where
// the copies live and when they are read is the application object's (qj_application_iap.cpp).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One store product, keyed by productId.
struct IapProduct {
  std::string price;  // as the store formats it
  std::string title;
  std::string productId;
  std::string description;
};

// Product id -> product, enumerated in the order the products were added (catalogue order).
class IapProductMap {
 public:
  // False, and nothing added, when the id is already there.
  bool Add(const IapProduct& product);
  const IapProduct* Find(std::string_view productId) const;
  bool contains(std::string_view productId) const { return Find(productId) != nullptr; }
  std::size_t size() const { return products_.size(); }
  bool empty() const { return products_.empty(); }
  void clear();
  std::vector<IapProduct>::const_iterator begin() const { return products_.begin(); }
  std::vector<IapProduct>::const_iterator end() const { return products_.end(); }

 private:
  std::vector<IapProduct> products_;
  std::unordered_map<std::string, std::size_t> index_;
};

struct IapCatalogueRead {
  std::vector<IapProduct> products;  // in file order; on an error, those read before it
  std::optional<std::string> error;  // why the read stopped
};
IapCatalogueRead ReadIapCatalogue(std::string_view text);

// Whether the updated copy lists exactly the shipped products' ids in the shipped order;
// false when either text cannot be read as a catalogue array.
bool IapCatalogueIdsMatch(std::string_view updated, std::string_view shipped);

// The separator of the store's id lists and updates.
inline constexpr std::string_view kIapSeparator = "#%#";

// The parts of `text` between the separators, empty ones kept ("a##" on "#" gives a, "", "").
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separator);

// The shipped catalogue with the store's update merged in: the update's parts in groups of four
// (product id, price, title, description); each product of that id takes the group's price,
// title and description. A group naming no product changes nothing; an incomplete last group
// is skipped. Nothing when the shipped text is not a catalogue array.
std::optional<std::string> MergeIapCatalogueUpdate(std::string_view shipped, std::string_view productIdentifiers);
