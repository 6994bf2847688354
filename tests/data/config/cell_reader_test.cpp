#include "data/config/cell_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

TEST(CellReaderTest, IntegersReadAsSigned32BitDecimalsOrNotAtAll) {
  struct Case {
    const char* cell;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"7", 7},
      {" 7 ", 7},
      {"\t-12\n", -12},
      {"+5", 5},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"- 5", std::nullopt},
      {"5x", std::nullopt},
      {"0x10", std::nullopt},
      {"1 000", std::nullopt},
      {"1,000", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadInteger(c.cell), c.value) << '"' << c.cell << '"';
    EXPECT_EQ(ReadIntegerCell(c.cell), c.value.value_or(0)) << '"' << c.cell << '"';
  }
}

TEST(CellReaderTest, RealsReadAsFloat32WithAPointAndGroupSeparators) {
  struct Case {
    const char* cell;
    std::optional<float> value;
  } cases[] = {
      {"0.3", 0.3f},
      {" -2.5 ", -2.5f},
      {"+1.5", 1.5f},
      {"10", 10.0f},
      {"1e3", 1000.0f},
      {"1E-2", 0.01f},
      {"2.5e+1", 25.0f},
      {"5.", 5.0f},
      {".5", 0.5f},
      {"1,000.5", 1000.5f},
      {"1,5", 15.0f},  // "," groups digits; it is never a decimal point
      {"-1,234,567", -1234567.0f},
      {"3.4e38", 3.4e38f},
      {"3.5e38", std::nullopt},
      {"1e-50", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"Infinity", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"0x1p3", std::nullopt},
      {",5", std::nullopt},
      {"5,", std::nullopt},
      {"1,,0", std::nullopt},
      {"1.0,5", std::nullopt},
      {"1 .5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadReal(c.cell), c.value) << '"' << c.cell << '"';
    EXPECT_EQ(ReadRealCell(c.cell), c.value.value_or(0.0f)) << '"' << c.cell << '"';
  }
}

TEST(CellReaderTest, RealsRoundOnceFromTheDecimalText) {
  // Just above the midpoint between 1 and the next float: rounding to double first would land
  // on the midpoint exactly and then round to even, giving 1.
  const float next = std::nextafter(1.0f, 2.0f);
  EXPECT_EQ(ReadRealCell("1.000000059604644775390625000001"), next);
  EXPECT_EQ(ParseStrictReal("1.000000059604644775390625000001").value, next);
  EXPECT_EQ(ReadRealCell("0.1"), 0.1f);
}

TEST(CellReaderTest, BooleansAreTrueOrFalseInAnyCase) {
  struct Case {
    const char* cell;
    std::optional<bool> value;
  } cases[] = {
      {"True", true},     {"False", false},        {"true", true},          {" TRUE ", true},
      {"fAlSe\n", false}, {"1", std::nullopt},     {"0", std::nullopt},     {"yes", std::nullopt},
      {"", std::nullopt}, {"True!", std::nullopt}, {"Tru e", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadBoolean(c.cell), c.value) << '"' << c.cell << '"';
    EXPECT_EQ(ReadBooleanCell(c.cell), c.value.value_or(false)) << '"' << c.cell << '"';
  }
}

TEST(CellReaderTest, StrictFormsAcceptOneWrittenFormEach) {
  struct IntCase {
    const char* cell;
    bool accepted;
    bool outOfRange;
  } ints[] = {
      {"12", true, false},   {"-3", true, false},         {"0", true, false},           {"+12", false, false},
      {" 12", false, false}, {"12 ", false, false},       {"", false, false},           {"-", false, false},
      {"1.0", false, false}, {"2147483648", false, true}, {"-2147483649", false, true},
  };
  for (const IntCase& c : ints) {
    StrictCell<std::int32_t> read = ParseStrictInteger(c.cell);
    EXPECT_EQ(read.value.has_value(), c.accepted) << '"' << c.cell << '"';
    EXPECT_EQ(read.outOfRange, c.outOfRange) << '"' << c.cell << '"';
    if (read.value) {
      EXPECT_EQ(ReadInteger(c.cell), read.value) << "the loader reads the strict form alike";
    }
  }

  struct RealCase {
    const char* cell;
    bool accepted;
    bool outOfRange;
  } reals[] = {
      {"2.5", true, false},    {"-0.25", true, false}, {"3", true, false},    {"1e5", true, false},
      {"1.5E-3", true, false}, {"2.", false, false},   {".5", false, false},  {"+1", false, false},
      {"1,000", false, false}, {" 1", false, false},   {"", false, false},    {"1e", false, false},
      {"1e39", false, true},   {"1e-50", false, true}, {"nan", false, false},
  };
  for (const RealCase& c : reals) {
    StrictCell<float> read = ParseStrictReal(c.cell);
    EXPECT_EQ(read.value.has_value(), c.accepted) << '"' << c.cell << '"';
    EXPECT_EQ(read.outOfRange, c.outOfRange) << '"' << c.cell << '"';
    if (read.value) {
      EXPECT_EQ(ReadReal(c.cell), read.value) << "the loader reads the strict form alike";
    }
  }

  EXPECT_EQ(ParseStrictBoolean("True"), true);
  EXPECT_EQ(ParseStrictBoolean("False"), false);
  EXPECT_EQ(ParseStrictBoolean("true"), std::nullopt);
  EXPECT_EQ(ParseStrictBoolean(" True"), std::nullopt);
}

}  // namespace
