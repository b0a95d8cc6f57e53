// The seeded generator, its streams and the shuffle, against values computed independently.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "script/seeded_generator.hpp"

namespace {

using script::seedGenerator;
using script::SeededGenerator;

// The name becomes part of the generated test's name, so it must be unique in its suite and use
// only letters, digits and underscores.
struct SeedCase {
  const char* name;
  // 64 bits wide so that a case can set bits above the low 32.
  std::int64_t seed;
  std::int32_t s1, s2;
};

class Seeding : public testing::TestWithParam<SeedCase> {};

TEST_P(Seeding, GivesTheState) {
  const SeedCase& c = GetParam();
  const SeededGenerator g = seedGenerator(c.seed);
  EXPECT_EQ(g.s1, c.s1);
  EXPECT_EQ(g.s2, c.s2);
}

// The expected states follow s1 = seed mod 2147483562 + 1, with the quotient plus 1 in s2:
// 2147483562 leaves remainder 0 and quotient 1, hence (1, 2). If the high bits counted, the last
// case would give (290, 3) instead of (118, 1).
INSTANTIATE_TEST_SUITE_P(Seeds, Seeding,
                         testing::Values(SeedCase{"zero", 0, 1, 1}, SeedCase{"positions_y", 117, 118, 1},
                                         SeedCase{"raw_moments", 9126, 9127, 1}, SeedCase{"blink_order", 10, 11, 1},
                                         SeedCase{"wraps_into_s2", 2147483562, 1, 2},
                                         // A negative seed acts as its negation.
                                         SeedCase{"negative", -5, 6, 1}, SeedCase{"its_negation", 5, 6, 1},
                                         // Only the low 32 bits count.
                                         SeedCase{"high_bits_dropped", (std::int64_t{1} << 32) + 117, 118, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FloatStreamCase {
  const char* name;
  std::int64_t seed;
  // Its length also sets how many floats the test draws.
  std::vector<float> first;
};

class FloatStream : public testing::TestWithParam<FloatStreamCase> {};

// Exact to the bit: the nickname places depend on every one of them.
TEST_P(FloatStream, StartsWithTheCheckValues) {
  const FloatStreamCase& c = GetParam();
  EXPECT_EQ(script::floatsInRange(-0.8f, 0.8f, seedGenerator(c.seed), c.first.size()), c.first);
}

// Hexadecimal literals name each float exactly, with no decimal rounding, and the vectors are
// compared with ==, so a change in the last bit fails.
INSTANTIATE_TEST_SUITE_P(
    Seeds, FloatStream,
    testing::Values(FloatStreamCase{"seed_0", 0, {0x1.8f2d66p-1f, -0x1.98c8dcp-1f, 0x1.841ccap-1f}},
                    FloatStreamCase{"seed_117", 117, {-0x1.925844p-1f, -0x1.62448ep-1f, -0x1.904810p-1f}},
                    FloatStreamCase{"seed_9126", 9126, {0x1.1785eep-2f, 0x1.3a655ap-2f, 0x1.4d48dap-1f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatStream, SwappedBoundsGiveTheSameStream) {
  const SeededGenerator g = seedGenerator(117);
  EXPECT_EQ(script::floatsInRange(0.8f, -0.8f, g, 5), script::floatsInRange(-0.8f, 0.8f, g, 5));
}

// Both ends are allowed, so a draw may equal -0.8f or 0.8f.
TEST(FloatStream, StaysInsideTheRange) {
  for (const std::int64_t seed : {0, 117, 9126, 10, 424242}) {
    for (const float x : script::floatsInRange(-0.8f, 0.8f, seedGenerator(seed), 20000)) {
      ASSERT_GE(x, -0.8f) << "seed " << seed;
      ASSERT_LE(x, 0.8f) << "seed " << seed;
    }
  }
}

TEST(Int64Stream, StartsWithTheCheckValues) {
  const std::vector<std::int64_t> expected{-2776415066813205131, -8883108635655729860, -2410613080667970943,
                                           -2829092335322664428, -4933421884455525014};
  EXPECT_EQ(script::int64Stream(seedGenerator(10), 5), expected);
}

// A range of one value still advances the generator, so the draws after it do not depend on
// whether the range was trivial.
TEST(IntegerInRange, SingleValueTakesOneStep) {
  const SeededGenerator g = seedGenerator(117);
  const script::Output draw = script::integerInRange(5, 5, g);
  const SeededGenerator stepped = script::nextOutput(g).next;
  EXPECT_EQ(draw.value, 5);
  EXPECT_EQ(draw.next.s1, stepped.s1);
  EXPECT_EQ(draw.next.s2, stepped.s2);
}

TEST(IntegerInRange, SwappedRangeDrawsTheSame) {
  SeededGenerator g = seedGenerator(10);
  for (int i = 0; i < 50; ++i) {
    const script::Output up = script::integerInRange(3, 7, g);
    const script::Output down = script::integerInRange(7, 3, g);
    ASSERT_EQ(up.value, down.value);
    ASSERT_GE(up.value, 3);
    ASSERT_LE(up.value, 7);
    ASSERT_EQ(up.next.s1, down.next.s1);
    ASSERT_EQ(up.next.s2, down.next.s2);
    // Carries the state forward; without this all 50 rounds would repeat the first draw.
    g = up.next;
  }
}

TEST(IntegerInRange, AccumulatorStartsAtOne) {
  // One step: the value is lo + (z + b) mod k, not lo + z mod k.
  const SeededGenerator g = seedGenerator(0);
  // Held in 64 bits because adding 2147483561 can exceed the 32-bit range. With lo = 0 and k =
  // 1000 the drawn value is the remainder itself, and the added term shifts it by 561.
  const std::int64_t z = script::nextOutput(g).value;
  EXPECT_EQ(script::integerInRange(0, 999, g).value, (z + 2147483561) % 1000);
}

// The keys are the five values that Int64Stream checks for this seed. In ascending order they are
// the 2nd (-8883...), 5th (-4933...), 4th (-2829...), 1st (-2776...) and 3rd (-2410...), which
// gives 2, 5, 4, 1, 3.
TEST(Shuffle, PermutesByTheKeysOfSeed10) {
  EXPECT_EQ(script::shuffle(seedGenerator(10), std::vector<float>{1, 2, 3, 4, 5}),
            (std::vector<float>{2, 5, 4, 1, 3}));
}

TEST(Shuffle, EmptyAndSingleLists) {
  EXPECT_TRUE(script::shuffle(seedGenerator(10), std::vector<float>{}).empty());
  EXPECT_EQ(script::shuffle(seedGenerator(10), std::vector<float>{7.5f}), std::vector<float>{7.5f});
}

// Ties are ordered by element, not by position: key -1 puts 9 first, then the three 4s give 1, 2,
// 3, where a stable sort on keys alone would give 3, 1, 2. In the second check an unsigned
// comparison would put INT64_MIN last and give 3, 1, 2.
TEST(SortByKeys, EqualKeysPutTheSmallerElementFirst) {
  EXPECT_EQ(script::sortByKeys({4, 4, -1, 4}, std::vector<float>{3, 1, 9, 2}), (std::vector<float>{9, 1, 2, 3}));
  // Keys compare as signed 64-bit integers.
  EXPECT_EQ(script::sortByKeys({INT64_MAX, INT64_MIN, 0}, std::vector<float>{1, 2, 3}),
            (std::vector<float>{2, 3, 1}));
}

}  // namespace
