// L'Ecuyer's combined multiplicative generator in Schrage's form, and its range draws.
#include "script/seeded_generator.hpp"

#include <limits>

namespace script {

namespace {

// Wide enough for every draw over a 64-bit range (three steps stay below 2^94).
__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;

constexpr std::int32_t modulus1 = 2147483563;
constexpr std::int32_t modulus2 = 2147483399;
constexpr std::int64_t outputBase = 2147483561;

// Counts the draws needed to cover k values, one per division by the base. A range of 2^32 takes
// two steps and one of 2^64 takes three.
int stepsFor(Wide k) { return k < static_cast<Wide>(outputBase) ? 1 : 1 + stepsFor(k / outputBase); }

}  // namespace

SeededGenerator seedGenerator(std::int64_t seed) {
  // The low 32 bits as a signed value, negated in 64 bits so that -2^31 cannot overflow.
  auto s = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
  if (s < 0) s = -s;
  // The + 1 keeps both parts above zero, as a zero state would stay zero under multiplication.
  // Seed 0 gives {1, 1} and seed 117 gives {118, 1}.
  return SeededGenerator{static_cast<std::int32_t>(s % (modulus1 - 1) + 1),
                         static_cast<std::int32_t>((s / (modulus1 - 1)) % (modulus2 - 1) + 1)};
}

// Splitting each state by its quotient keeps the products within 32 bits; a negative result is
// lifted by the modulus. From {1, 1} the new states are 40014 and 40692, their difference -678 is
// below 1, and the value becomes 2147482884.
Output nextOutput(const SeededGenerator& g) {
  std::int32_t k = g.s1 / 53668;
  std::int32_t s1 = 40014 * (g.s1 - k * 53668) - k * 12211;
  if (s1 < 0) s1 += modulus1;
  k = g.s2 / 52774;
  std::int32_t s2 = 40692 * (g.s2 - k * 52774) - k * 3791;
  if (s2 < 0) s2 += modulus2;
  std::int32_t z = s1 - s2;
  if (z < 1) z += modulus1 - 1;
  return Output{z, SeededGenerator{s1, s2}};
}

Output integerInRange(std::int64_t lo, std::int64_t hi, const SeededGenerator& g) {
  if (lo > hi) std::swap(lo, hi);
  // Widened before subtracting, because the full 64-bit range holds 2^64 values.
  const auto k = static_cast<Wide>(static_cast<SignedWide>(hi) - lo + 1);
  // The accumulator starts at 1, not 0: the draws depend on it.
  Wide acc = 1;
  SeededGenerator next = g;
  for (int n = stepsFor(k); n > 0; --n) {
    const Output step = nextOutput(next);
    // Each draw is appended like a digit in base outputBase, the earliest one weighing most.
    acc = static_cast<Wide>(step.value) + acc * outputBase;
    next = step.next;
  }
  return Output{static_cast<std::int64_t>(lo + static_cast<SignedWide>(acc % k)), next};
}

std::vector<float> floatsInRange(float lo, float hi, const SeededGenerator& g, std::size_t count) {
  double low = lo;
  double high = hi;
  if (low > high) std::swap(low, high);
  const auto mid = static_cast<float>((low + high) / 2);
  // The divisor is 2^32 - 1, not 2^32.
  const auto scale = static_cast<float>((high - low) / 4294967295.0);
  std::vector<float> values;
  values.reserve(count);
  SeededGenerator next = g;
  for (std::size_t j = 0; j < count; ++j) {
    // Each float uses up two generator steps, as the range spans 2^32 values.
    const Output draw = integerInRange(std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max(), next);
    // Float arithmetic is part of the result: working in double here could change the last bits.
    const float product = scale * static_cast<float>(draw.value);
    values.push_back(mid + product);
    next = draw.next;
  }
  return values;
}

std::vector<std::int64_t> int64Stream(const SeededGenerator& g, std::size_t count) {
  std::vector<std::int64_t> values;
  values.reserve(count);
  SeededGenerator next = g;
  for (std::size_t j = 0; j < count; ++j) {
    // Handing next on makes the values one continuous stream, three steps apiece; shuffle sorts by
    // them.
    const Output draw = integerInRange(std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max(), next);
    values.push_back(draw.value);
    next = draw.next;
  }
  return values;
}

}  // namespace script
