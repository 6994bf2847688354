#pragma once
// Asks for memory a loop will reach a few steps later. The engine's frame loops walk objects
// that lie all over the heap, and waiting for each in turn would be most of their cost.
#include <cstddef>

namespace engine {

// How many items ahead of the one being worked on the frame loops ask for.
inline constexpr std::size_t kPrefetchAhead = 8;

// The first `lines` cache lines from `address`; a null or stale address is harmless.
inline void PrefetchLines(const void* address, int lines) {
  const char* at = static_cast<const char*>(address);
  for (int i = 0; i < lines; ++i) __builtin_prefetch(at + 64 * i);
}

}  // namespace engine
