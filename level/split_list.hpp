#pragma once
// A comma list of ids as the placeholders store them, split with empty entries kept, so "a,,b"
// has three entries and "" has one (empty) entry.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> SplitList(std::string_view text, char separator = ',') {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
