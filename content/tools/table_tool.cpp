// The content build's table tool; see table_compiler.hpp.
#include <iostream>
#include <string>
#include <vector>

#include "content/tools/table_compiler.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunTableTool(args, std::cout, std::cerr);
}
