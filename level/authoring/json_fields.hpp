#pragma once
// Reading one JSON object of a level source field by field: each read checks the field's
// type and range and adds a message naming the field on failure; Finish reports the fields
// nobody asked for (usually typos). Integers must be JSON integers: 1.0 is refused.
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class JsonFields {
 public:
  // The longest string a record holds: its count is 16 bits.
  static constexpr std::size_t kMaxStringBytes = 0xFFFF;

  JsonFields(const nlohmann::json& object, std::string where, std::vector<std::string>& errors);

  bool ok() const { return ok_; }
  bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }
  const nlohmann::json& At(const char* key);

  // Absent fields keep `out` and count as read.
  bool Int(const char* key, std::int64_t& out, std::int64_t min, std::int64_t max);
  template <class T>
  bool Int(const char* key, T& out, std::int64_t min = std::numeric_limits<T>::min(),
           std::int64_t max = std::numeric_limits<T>::max()) {
    std::int64_t value = out;
    if (!Int(key, value, min, max)) return false;
    out = static_cast<T>(value);
    return true;
  }
  bool String(const char* key, std::string& out);
  // A list of exactly N integers, each in the 32-bit range (or the given range).
  template <std::size_t N>
  bool Ints(const char* key, std::array<std::int32_t, N>& out, std::int64_t min = std::numeric_limits<std::int32_t>::min(),
            std::int64_t max = std::numeric_limits<std::int32_t>::max()) {
    std::vector<std::int64_t> values;
    if (!IntList(key, N, min, max, values)) return false;
    if (values.empty()) return true;
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<std::int32_t>(values[i]);
    return true;
  }

  void Error(const std::string& message);
  // Reports every field not read; "comment" is always allowed.
  void Finish();

  const std::string& where() const { return where_; }

 private:
  bool IntList(const char* key, std::size_t count, std::int64_t min, std::int64_t max, std::vector<std::int64_t>& out);

  const nlohmann::json& object_;
  std::string where_;
  std::vector<std::string>& errors_;
  std::set<std::string> used_;
  bool ok_ = true;
};
