#include "data/config/table_text.hpp"

// The pieces are views into text, which must outlive them. The separator must not be empty, or
// start would never advance.
std::vector<std::string_view> SplitKeepEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // The rest after the last separator: "a,,b" gives "a", "", "b", and "a," ends with "".
  pieces.push_back(text.substr(start));
  return pieces;
}

bool KeyMatchesPrefix(std::string_view key, std::string_view prefix) {
  if (prefix.size() <= key.size()) return key.starts_with(prefix);
  // The prefix reaches into the ":" appended to the key.
  return prefix.size() == key.size() + 1 && prefix.back() == ':' && prefix.starts_with(key);
}
