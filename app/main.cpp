#include <cstdio>

int main() {
  std::puts("gridblade: the game is not playable yet; run the tests with scripts/test.sh");
  return 0;
}
