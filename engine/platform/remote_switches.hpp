#pragma once
// Named on/off switches a remote configuration would flip on a phone. The desktop has no
// remote configuration, so every read returns its default unless a test or tool sets it.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class RemoteSwitches {
 public:
  bool Get(std::string_view name, bool fallback) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second : fallback;
  }
  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  void Set(std::string name, bool value) { values_[std::move(name)] = value; }
  void Unset(std::string_view name) {
    auto it = values_.find(name);
    if (it != values_.end()) values_.erase(it);
  }
  void Clear() { values_.clear(); }

 private:
  std::map<std::string, bool, std::less<>> values_;
};

}  // namespace engine
