// The demo clock's conversion from GLUT's elapsed milliseconds.
#include <gtest/gtest.h>

#include "core/env.hpp"

namespace {

TEST(DemoClock, StartsAtZeroAndSkipsTheFirstMinute) {
  EXPECT_EQ(core::time(core::initEnv()), 0.0f);
  EXPECT_EQ(core::demoTimeAt(0), 60000.0f);
  EXPECT_EQ(core::demoTimeAt(1500), 61500.0f);
}

TEST(DemoClock, ExactUpTo2To24ThenStepsOfTwo) {
  EXPECT_EQ(core::demoTimeAt(16717216), 16777216.0f);
  EXPECT_EQ(core::demoTimeAt(16717215), 16777215.0f);
  // Beyond 2^24 a float holds only even milliseconds; the tie rounds to even.
  EXPECT_EQ(core::demoTimeAt(16717217), 16777216.0f);
  EXPECT_EQ(core::demoTimeAt(16717218), 16777218.0f);
  EXPECT_EQ(core::demoTimeAt(16717219), 16777220.0f);
}

}  // namespace
