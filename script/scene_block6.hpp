// Block 6: the nicknames, placed and ordered by seeded generators.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/scene.hpp"

namespace script {

struct NickPair {
  std::string text;
  float scale;
};

struct NickTuple {
  std::string text;
  float scale;
  float time;
  core::Point position;
};

std::vector<std::string> bigNicks();
std::vector<std::string> smallNicks();

// Every big nickname at scale 0.7, then every small one at scale 0.3.
std::vector<NickPair> nickList();

// The first n floats in [-0.8, 0.8] from the generator seeded with k * 117.
std::vector<float> randomCoords(std::size_t n, int k);

// n pairs (x, y): x from seed 0, y from seed 117.
std::vector<std::pair<float, float>> randomPositions(std::size_t n);

std::vector<core::Point> pairsToPoints(const std::vector<std::pair<float, float>>& pairs);

// Element-wise (x + y) / 4, up to the shorter list.
std::vector<float> blendTimes(const std::vector<float>& xs, const std::vector<float>& ys);

// Up to the shortest of the three lists.
std::vector<NickTuple> zipNickTuples(const std::vector<NickPair>& pairs, const std::vector<float>& times,
                                     const std::vector<core::Point>& positions);

core::LoadNick toLoadNick(const NickTuple& tuple);

// The blink moments before the shuffle: moment i lies within 0.2 of i (i = 1 ... n).
std::vector<float> rawTimes(std::size_t n);

}  // namespace script
