#include "engine/scene/json_fields.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Whole numbers from data files: read in range, truncated when written with a fraction, and
// refused (the target keeps its value) when out of range or not a number.
TEST(JsonFields, IntFieldsReadOnlyWhatAnIntHolds) {
  struct Case {
    const char* json;
    bool read;
    int value;
  } cases[] = {
      {R"({"n": 5})", true, 5},
      {R"({"n": -5})", true, -5},
      {R"({"n": 5.9})", true, 5},
      {R"({"n": -5.9})", true, -5},
      {R"({"n": 2147483647})", true, 2147483647},
      {R"({"n": -2147483648})", true, -2147483647 - 1},
      {R"({"n": 2147483648})", false, 7},
      {R"({"n": -2147483649})", false, 7},
      {R"({"n": 18446744073709551615})", false, 7},
      {R"({"n": 1e300})", false, 7},
      {R"({"n": -1e300})", false, 7},
      {R"({"n": "5"})", false, 7},
      {R"({"m": 5})", false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    int n = 7;
    EXPECT_EQ(ReadField(nlohmann::json::parse(c.json), "n", n), c.read);
    EXPECT_EQ(n, c.value);
  }
}

}  // namespace
}  // namespace engine
