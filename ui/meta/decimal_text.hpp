#pragma once
// Numbers as the meta screens print them: the general decimal form, shortest for a float
// (7 -> "7", 2.8 -> "2.8", 0.99 -> "0.99").
#include <sstream>
#include <string>

inline std::string GeneralDecimal(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
