// The nickname block: the handles, their seeded places and their shuffled blink moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "script/rawscenes.hpp"
#include "script/scene_block6.hpp"

namespace {

using core::LoadNick;

// Unwraps the block in order; std::get throws if it holds anything but a nickname.
std::vector<LoadNick> nicks() {
  std::vector<LoadNick> out;
  for (const core::RawScene& scene : script::b6_rawscenes()) out.push_back(std::get<LoadNick>(scene));
  return out;
}

bool allowedChar(char c) {
  // The cast is needed because isalnum is undefined for negative values, which a plain char may
  // hold.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == ' ';
}

// Big names have the tighter limits, 4 to 12 characters against 3 to 14 for the whole list.
TEST(Handles, MeetTheirConstraints) {
  const std::vector<std::string> big = script::bigNicks();
  const std::vector<std::string> small = script::smallNicks();
  ASSERT_EQ(big.size(), 12u);
  ASSERT_EQ(small.size(), 61u);
  for (const std::string& text : big) {
    EXPECT_GE(text.size(), 4u) << text;
    EXPECT_LE(text.size(), 12u) << text;
  }
  std::set<std::string> distinct;
  int withSpace = 0;
  // Both lists feed one set, so a name that appears in each of them is caught too: 12 + 61 must
  // leave 73 distinct names.
  for (const std::vector<std::string>* list : {&big, &small}) {
    for (const std::string& text : *list) {
      EXPECT_GE(text.size(), 3u) << text;
      EXPECT_LE(text.size(), 14u) << text;
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), allowedChar)) << text;
      withSpace += text.find(' ') != std::string::npos ? 1 : 0;
      distinct.insert(text);
    }
  }
  EXPECT_EQ(withSpace, 1);
  EXPECT_EQ(distinct.size(), 73u);
}

TEST(NickBlock, NamesAndScalesInListOrder) {
  const std::vector<LoadNick> block = nicks();
  const std::vector<std::string> big = script::bigNicks();
  const std::vector<std::string> small = script::smallNicks();
  ASSERT_EQ(block.size(), 73u);
  for (std::size_t i = 0; i < block.size(); ++i) {
    const bool isBig = i < big.size();
    // Small names start over at 0, so scene 12 has to be small[0].
    EXPECT_EQ(block[i].nick_, isBig ? big[i] : small[i - big.size()]);
    EXPECT_EQ(block[i].scale_, isBig ? 0.7f : 0.3f);
  }
}

// Pins a few names to fixed results, so a change in the generator, the seeds or the list length
// shows up here.
TEST(NickBlock, NamedEntriesGetTheirPlacesAndMoments) {
  struct Entry {
    std::size_t name;  // 1-based, as in the list
    float x, y, time;
    std::size_t rawIndex;  // 1-based index of the raw moment it receives
  };
  const std::vector<Entry> entries{
      {1, 0.7796f, -0.7858f, 2.0768f, 2},
      {2, -0.7984f, -0.6919f, 64.0858f, 64},
      {25, 0.7666f, 0.6533f, 1.0682f, 1},
      {51, 0.1247f, -0.2243f, 73.1641f, 73},
  };
  const std::vector<LoadNick> block = nicks();
  const std::vector<float> raw = script::rawTimes(73);
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    const LoadNick& nick = block[e.name - 1];
    EXPECT_NEAR(nick.pos_.x, e.x, 1e-4);
    EXPECT_NEAR(nick.pos_.y, e.y, 1e-4);
    EXPECT_NEAR(nick.time_, e.time, 1e-4);
    // Exact, because the shuffle moves the floats without recomputing them. The values above are
    // rounded to four decimals and need a tolerance.
    EXPECT_EQ(nick.time_, raw[e.rawIndex - 1]);
  }
}

TEST(NickBlock, BlinkMomentsAreTheShuffledRawMoments) {
  const std::vector<float> raw = script::rawTimes(73);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    EXPECT_NEAR(raw[i], static_cast<float>(i + 1), 0.2f) << "index " << i + 1;
  }
  std::vector<float> blinks;
  for (const LoadNick& nick : nicks()) {
    // The earliest moment is 1 - 0.2 and the latest 73 + 0.2.
    EXPECT_GE(nick.time_, 0.8f);
    EXPECT_LE(nick.time_, 73.2f);
    EXPECT_GE(nick.pos_.x, -0.8f);
    EXPECT_LE(nick.pos_.x, 0.8f);
    blinks.push_back(nick.time_);
  }
  // The order must have changed, yet sorting must restore it. The raw moments already ascend,
  // since a jitter of 0.2 cannot make neighbours swap, so equality after sorting proves that none
  // was lost or doubled.
  EXPECT_NE(blinks, raw);
  std::sort(blinks.begin(), blinks.end());
  EXPECT_EQ(blinks, raw);
}

// Also checks the jitter stream for 73 names, where k is 73 + 5 = 78. Its third value, 0.6509,
// puts the third raw moment at about 3 + 0.6509 / 4 = 3.1627.
TEST(NickOperations, RandomPositionsPairTheTwoSeeds) {
  const auto positions = script::randomPositions(3);
  const std::vector<float> xs = script::randomCoords(3, 0);
  const std::vector<float> ys = script::randomCoords(3, 1);
  ASSERT_EQ(positions.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(positions[i].first, xs[i]);
    EXPECT_EQ(positions[i].second, ys[i]);
  }
  // The stream seeded with 78 * 117 = 9126.
  EXPECT_NEAR(script::randomCoords(3, 78)[2], 0.6509f, 1e-4);
}

TEST(NickOperations, ZipsStopAtTheShortestList) {
  // (1 + 4) / 4 and (2 + 8) / 4; the 3 has no partner and is dropped.
  EXPECT_EQ(script::blendTimes({1, 2, 3}, {4, 8}), (std::vector<float>{1.25f, 2.5f}));
  const std::vector<script::NickTuple> tuples =
      script::zipNickTuples({{"abc", 0.3f}, {"defg", 0.7f}}, {5, 6, 7}, {core::pnt(0.1f, 0.2f)});
  ASSERT_EQ(tuples.size(), 1u);
  const LoadNick nick = script::toLoadNick(tuples[0]);
  EXPECT_EQ(nick.nick_, "abc");
  EXPECT_EQ(nick.scale_, 0.3f);
  EXPECT_EQ(nick.pos_.x, 0.1f);
  EXPECT_EQ(nick.pos_.y, 0.2f);
  // The time and the position swap places on the way into LoadNick, so both are checked.
  EXPECT_EQ(nick.time_, 5.0f);
}

}  // namespace
