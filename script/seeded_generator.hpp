// A seeded combined linear congruential generator, its streams of floats and
// 64-bit integers, and a seeded shuffle; every value is reproduced bit for bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace script {

// Generator state; a step returns the next state and leaves this one untouched.
struct SeededGenerator {
  std::int32_t s1;
  std::int32_t s2;
};

struct Output {
  std::int64_t value;
  SeededGenerator next;
};

SeededGenerator seedGenerator(std::int64_t seed);

Output nextOutput(const SeededGenerator& g);

// A value of [lo, hi], both included; a range given upside down is swapped.
Output integerInRange(std::int64_t lo, std::int64_t hi, const SeededGenerator& g);

// The first count values of the stream of floats in [lo, hi] drawn from g.
std::vector<float> floatsInRange(float lo, float hi, const SeededGenerator& g, std::size_t count);

// The first count values of the stream of signed 64-bit integers drawn from g.
std::vector<std::int64_t> int64Stream(const SeededGenerator& g, std::size_t count);

// The elements in ascending order of their keys (key i belongs to element i,
// pairs up to the shorter list); equal keys put the smaller element first.
template <typename T>
std::vector<T> sortByKeys(const std::vector<std::int64_t>& keys, const std::vector<T>& xs) {
  const std::size_t n = std::min(keys.size(), xs.size());
  std::vector<std::pair<std::int64_t, T>> pairs;
  pairs.reserve(n);
  for (std::size_t i = 0; i < n; ++i) pairs.emplace_back(keys[i], xs[i]);
  std::stable_sort(pairs.begin(), pairs.end());
  std::vector<T> sorted;
  sorted.reserve(n);
  for (const auto& pair : pairs) sorted.push_back(pair.second);
  return sorted;
}

template <typename T>
std::vector<T> shuffle(const SeededGenerator& g, const std::vector<T>& xs) {
  return sortByKeys(int64Stream(g, xs.size()), xs);
}

}  // namespace script
