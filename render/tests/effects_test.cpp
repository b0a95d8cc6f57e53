// The blink factor and the fragment functions the effects build.
#include <gtest/gtest.h>

#include <string>

#include "render/effects.hpp"

namespace {

struct FlashCase {
  const char* name;
  float a, b, expected;
};

class Flash : public testing::TestWithParam<FlashCase> {};

// The factor is 1.2 less the distance between the two values, held between 0 and 1. At a distance
// of 0.15 the raw 1.05 is capped to 1, and at 1.3 the raw -0.1 is raised to 0. Expected values are
// written as float differences because the comparison is exact.
TEST_P(Flash, Factor) {
  const FlashCase& c = GetParam();
  EXPECT_EQ(render::flash(c.a, c.b), c.expected);
  EXPECT_EQ(render::flash(c.b, c.a), c.expected) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(Table, Flash,
                         testing::Values(FlashCase{"together_capped_at_one", 0, 0, 1},
                                         FlashCase{"within_plateau", 0.15f, 0, 1},
                                         FlashCase{"quarter_apart", 0.25f, 0, 1.2f - 0.25f},
                                         FlashCase{"half_apart", 0, 0.5f, 1.2f - 0.5f},
                                         FlashCase{"one_apart", 0, 1, 1.2f - 1.0f},
                                         FlashCase{"gone_at_1_2", 0, 1.2f, 0},
                                         FlashCase{"negative_raised_to_zero", 1.3f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

gpu::Texture texture() { return gpu::Texture(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4}); }

// The program key must depend on the effect alone, not on the texture or a uniform's value. Each
// call builds its own texture, and the sine effect gets times 0 and 5, yet the keys agree. Two
// different effects must still give different keys.
TEST(Effects, EveryTextureSharesOneProgramPerEffect) {
  EXPECT_EQ(gpu::programKey(render::drawTexture(texture())), gpu::programKey(render::drawTexture(texture())));
  EXPECT_EQ(gpu::programKey(render::drawTextureWithSin(texture(), 0)),
            gpu::programKey(render::drawTextureWithSin(texture(), 5)));
  EXPECT_FALSE(gpu::programKey(render::drawTexture(texture())) ==
               gpu::programKey(render::drawTextureWithSin(texture(), 0)));
}

}  // namespace
