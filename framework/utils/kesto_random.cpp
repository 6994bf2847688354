/*
 * Draws integers, picks without repeats, shuffle orders and random string pieces. RandomInt seeds
 * a new generator on each call and maps its output through Below; the no-repeat and sign-flipping
 * draws are built on it. ShuffleOrder instead runs one clock-seeded generator, and GetRandomString
 * uses the world's. Ranges are measured in 64 bits, since the full int range holds 2^32 values.
 */
#include <algorithm>
#include <bit>
#include <limits>

#include "data/config/table_text.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/crypto_random.hpp"
#include "engine/platform/random.hpp"
#include "framework/utils/kesto_utils.hpp"

namespace {

// Uniform in [0, span), span from 1 to 2^32, without modulo bias.
std::uint32_t Below(engine::Random& generator, std::uint64_t span) {
  // At the full span a raw draw is already uniform, and the remainder step is not needed.
  if (span >= (std::uint64_t{1} << 32)) return generator.NextUInt();
  // The largest multiple of span within 2^32. For span 10 it is 4294967290, so the top six draws
  // are thrown back; kept, they would favour the results 0 to 5.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % span;
  std::uint64_t draw;
  do draw = generator.NextUInt();
  while (draw >= limit);
  return static_cast<std::uint32_t>(draw % span);
}

// Adds in 64 bits because step may exceed an int: the lowest int plus 4294967295 is 2147483647.
int Offset(int min, std::uint64_t step) {
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(step));
}

}  // namespace

std::int32_t KestoUtils::GetRandomSeed() {
  std::uint8_t bytes[4] = {};
  // The world's source comes first; without a world or a source in it, the system's is used.
  if (engine::World* world = engine::World::Active(); world && world->services().cryptoRandom) {
    world->services().cryptoRandom->Fill(bytes);
  } else {
    engine::SystemCryptoRandom system;
    system.Fill(bytes);
  }
  // Assembled by shifts, so the result does not depend on the machine's byte order: bytes 01 00 00
  // 80 give 0x80000001, or -2147483647.
  const std::uint32_t bits = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                             std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
  return std::bit_cast<std::int32_t>(bits);
}

int KestoUtils::RandomInt(int min, int max) {
  if (min > max) std::swap(min, max);
  engine::Random generator(static_cast<std::uint32_t>(GetRandomSeed()));
  // One operand is widened before the subtraction, which could overflow an int. Equal bounds give
  // span 1 and so always min.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
  return Offset(min, Below(generator, span));
}

int KestoUtils::RandomIntNotRepeat(int min, int max, std::set<int>& set) {
  if (min > max) std::swap(min, max);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
  auto first = set.lower_bound(min), last = set.upper_bound(max);
  std::uint64_t taken = static_cast<std::uint64_t>(std::distance(first, last));
  if (taken >= span) {
    // Empties the whole set, members outside the range included.
    set.clear();
    taken = 0;
  }
  // The k-th free value of the range: start at min + k and step over each member at or
  // below the value reached so far (members come in ascending order).
  // k is drawn as RandomInt(0, free - 1) would draw it, from the bottom of the int range so
  // that a free count past 2^31 still fits.
  const std::uint64_t free = span - taken;
  // Worked through: range 1 to 5 with {2, 3} taken leaves 3 free. A k of 1 starts at 2, steps over
  // 2 and 3, and gives 4; k of 0 gives 1 and k of 2 gives 5.
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  const int top = static_cast<int>(kLowest + static_cast<std::int64_t>(free) - 1);
  const std::int64_t k = RandomInt(static_cast<int>(kLowest), top) - kLowest;
  std::int64_t value = static_cast<std::int64_t>(min) + k;
  for (auto it = set.lower_bound(min); it != set.end() && *it <= max && *it <= value; ++it) ++value;
  set.insert(static_cast<int>(value));
  return static_cast<int>(value);
}

std::vector<int> KestoUtils::RandomIntNotRepeat(int min, int max) {
  if (min > max) std::swap(min, max);
  const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
  std::vector<int> drawn;
  // A range of 65536 values still passes; one more is refused.
  if (span > kMaxNotRepeatRange) {
    if (engine::World* world = engine::World::Active())
      world->log().Warning("KestoUtils.RandomIntNotRepeat: the range " + std::to_string(min) + ".." +
                           std::to_string(max) + " is too wide to lay out");
    return drawn;
  }
  // The set starts empty and gets exactly span draws, so it is never full before the last one and
  // no value repeats. Each draw walks the set, so the time grows with the square of the range.
  std::set<int> set;
  drawn.reserve(static_cast<std::size_t>(span));
  for (std::int64_t i = 0; i < span; ++i) drawn.push_back(RandomIntNotRepeat(min, max, set));
  return drawn;
}

int KestoUtils::RandomIntOPP(int min, int max) {
  const bool negate = RandomInt(0, 1) == 0;
  const std::int64_t value = RandomInt(min, max);
  if (!negate) return static_cast<int>(value);
  // Negating the lowest int gives 2147483648, which fits only in 64 bits and is capped to
  // 2147483647.
  return static_cast<int>(std::min<std::int64_t>(-value, std::numeric_limits<int>::max()));
}

std::vector<std::size_t> KestoUtils::ShuffleOrder(std::size_t count) {
  // Stays 0 without a world clock, so such calls all start from the same seed.
  std::uint64_t seed = 0;
  if (engine::World* world = engine::World::Active(); world && world->services().wallClock)
    seed = static_cast<std::uint64_t>(world->services().wallClock->Now());
  engine::Random generator(seed);
  std::vector<std::size_t> order;
  order.reserve(count);
  // Entry i lies below count - i, as Reshuffle's swaps need: a count of 3 draws below 3, 2 and 1.
  // Zero gives an empty order.
  for (std::size_t k = count; k-- > 0;) order.push_back(Below(generator, std::uint64_t{k} + 1));
  return order;
}

std::string KestoUtils::GetRandomString(std::string_view str) {
  const std::vector<std::string_view> pieces = SplitKeepEmpty(str, "|||");
  engine::World* world = engine::World::Active();
  // Without a world the first piece is taken: "a|||b" gives "a".
  const int pick = world ? world->random().Range(0, static_cast<int>(pieces.size())) : 0;
  return std::string(pieces[static_cast<std::size_t>(pick)]);
}
