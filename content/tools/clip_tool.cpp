// The content build's clip tool; see clip_synth.hpp.
#include <iostream>
#include <string>
#include <vector>

#include "content/tools/clip_synth.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunClipTool(args, std::cout, std::cerr);
}
