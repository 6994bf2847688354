#pragma once
// The dictionary of the saved records: keys enumerate in the order they were first added, so a
// record written, read back and written again gives the same text, and a newly owned skill or
// item lands at the end of its saved list. Nothing in the records removes a single entry, so
// there is no Remove; Clear empties the whole dictionary.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class OrderedDict {
 public:
  using Entry = std::pair<TKey, TValue>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  bool Contains(const TKey& key) const { return index_.find(key) != index_.end(); }

  const TValue* Find(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  TValue* Find(const TKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The value, or `fallback` when the key is not there.
  TValue GetOr(const TKey& key, TValue fallback) const {
    const TValue* found = Find(key);
    return found ? *found : std::move(fallback);
  }

  // Adds the key at the end; false, and nothing changes, when it is already there.
  bool Add(const TKey& key, TValue value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Replaces the value in place, or adds the key at the end.
  void Set(const TKey& key, TValue value) {
    if (TValue* found = Find(key))
      *found = std::move(value);
    else
      Add(key, std::move(value));
  }
  // The value, added at the end with a default value when the key is not there.
  TValue& operator[](const TKey& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, TValue{});
    return entries_[it->second].second;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    index_.reserve(count);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Equal entries in the same order.
  friend bool operator==(const OrderedDict& a, const OrderedDict& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<TKey, std::size_t> index_;
};
