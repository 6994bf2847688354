/*
 * Reads, compares and rewrites catalogue text, and keeps products in a list with an index by id.
 * The text functions share ParseArray and StringMember, which turn malformed JSON or a wrongly
 * typed member into an empty result instead of an exception.
 */
#include "framework/app/iap_catalogue.hpp"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// ReadIapCatalogue picks texts by position in this list, so a reorder must be matched there.
constexpr const char* kMembers[] = {"productId", "price", "title", "description"};

// The catalogue array, or nothing when the text is not JSON or not an array.
std::optional<Json> ParseArray(std::string_view text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  return json;
}

// The pointer refers into the element, so it is good only while that element is alive and
// unchanged.
const std::string* StringMember(const Json& element, const char* name) {
  if (!element.is_object()) return nullptr;
  auto it = element.find(name);
  return it != element.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

bool IapProductMap::Add(const IapProduct& product) {
  // The size before the push is the new product's position. A duplicate id leaves both containers
  // as they were, so the first product wins.
  if (!index_.emplace(product.productId, products_.size()).second) return false;
  products_.push_back(product);
  return true;
}

const IapProduct* IapProductMap::Find(std::string_view productId) const {
  auto it = index_.find(std::string(productId));
  // Points into the vector, so a later Add or clear can invalidate it.
  return it == index_.end() ? nullptr : &products_[it->second];
}

void IapProductMap::clear() {
  products_.clear();
  index_.clear();
}

IapCatalogueRead ReadIapCatalogue(std::string_view text) {
  IapCatalogueRead read;
  const std::optional<Json> array = ParseArray(text);
  if (!array) {
    read.error = "not a JSON array";
    return read;
  }
  for (std::size_t i = 0; i < array->size(); ++i) {
    const Json& element = (*array)[i];
    const std::string* texts[4] = {};
    for (int m = 0; m < 4; ++m) {
      texts[m] = StringMember(element, kMembers[m]);
      if (!texts[m]) {
        // If the third element has a numeric price, the error names product 2 and "price", and the
        // two products before it stay in the result.
        read.error = "product " + std::to_string(i) + " has no text \"" + kMembers[m] + "\"";
        return read;
      }
    }
    // IapProduct's fields run price, title, productId, description, hence the order 1, 2, 0, 3.
    read.products.push_back({*texts[1], *texts[2], *texts[0], *texts[3]});
  }
  return read;
}

bool IapCatalogueIdsMatch(std::string_view updated, std::string_view shipped) {
  const std::optional<Json> a = ParseArray(updated);
  const std::optional<Json> b = ParseArray(shipped);
  // Equal sizes let the loop use one index for both arrays; two empty arrays match.
  if (!a || !b || a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    const std::string* idA = StringMember((*a)[i], "productId");
    const std::string* idB = StringMember((*b)[i], "productId");
    if (!idA || !idB || *idA != *idB) return false;
  }
  return true;
}

std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at the same position forever, so the whole text becomes one
  // part.
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::optional<std::string> MergeIapCatalogueUpdate(std::string_view shipped, std::string_view productIdentifiers) {
  std::optional<Json> array = ParseArray(shipped);
  if (!array) return std::nullopt;
  const std::vector<std::string> parts = SplitKeepingEmpty(productIdentifiers, kIapSeparator);
  // A trailing separator adds a fifth, empty part to a single group; 4 + 4 exceeds 5, so the loop
  // ends after the first group.
  for (std::size_t g = 0; g + 4 <= parts.size(); g += 4) {
    for (Json& element : *array) {
      const std::string* id = StringMember(element, "productId");
      // No break follows a match: elements sharing the id are all updated, and a later group for
      // the same id overwrites an earlier one. The id is compared before the writes, which may
      // move the element's members.
      if (!id || *id != parts[g]) continue;
      element["price"] = parts[g + 1];
      element["title"] = parts[g + 2];
      element["description"] = parts[g + 3];
    }
  }
  // Texts from the store are not trusted to be valid UTF-8: ill-formed bytes become U+FFFD.
  return array->dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}
