#pragma once
// A parsed table as its callers see it: rows by key, enumerated in the order of the text.
// Read-only: a lookup of a key the table lacks yields null and never adds an entry.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TableKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class Row>
class ConfigTable;

template <class Row>
class TableDictionary {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;
    Iterator() = default;
    explicit Iterator(typename std::vector<std::unique_ptr<Row>>::const_iterator at) : at_(at) {}
    const Row& operator*() const { return **at_; }
    const Row* operator->() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    typename std::vector<std::unique_ptr<Row>>::const_iterator at_{};
  };

  const Row* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }
  const Row* operator[](std::string_view key) const { return Find(key); }
  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  Iterator begin() const { return Iterator(rows_.begin()); }
  Iterator end() const { return Iterator(rows_.end()); }

 private:
  friend class ConfigTable<Row>;

  void Clear() {
    index_.clear();
    rows_.clear();
  }
  // False (and the row dropped) when the key is taken.
  bool Add(std::unique_ptr<Row> row) {
    auto [it, added] = index_.try_emplace(row->key, row.get());
    if (!added) return false;
    rows_.push_back(std::move(row));
    return true;
  }

  std::vector<std::unique_ptr<Row>> rows_;
  std::unordered_map<std::string, const Row*, TableKeyHash, std::equal_to<>> index_;
};
