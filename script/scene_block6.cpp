// Block 6: the nicknames at seeded positions, lighting up in a seeded order.
#include "script/scene_block6.hpp"

#include <algorithm>

#include "script/rawscenes.hpp"
#include "script/seeded_generator.hpp"

namespace script {

namespace {

// Every nickname gets three things by its index in one fixed list: a scale, a seeded position and
// a blink moment. The names come first, then the x and y streams, then moments near 1 to n, and of
// these lists just the moments are shuffled before all are zipped into scenes. No state is shared
// and each function depends on its arguments alone, so the block comes out the same on each call.
// Adding or removing a name changes n, and with it the seed of the moments' jitter.
constexpr float coordLimit = 0.8f;
constexpr float bigScale = 0.7f;
constexpr float smallScale = 0.3f;
// Keeps the streams apart: k = 0 seeds x with 0, k = 1 seeds y with 117, and the jitter's k is n +
// 5, so it never meets those two. Being 64 bits wide, it also makes the product k * seedStep
// 64-bit.
constexpr std::int64_t seedStep = 117;
constexpr std::int64_t blinkOrderSeed = 10;

}  // namespace

std::vector<std::string> bigNicks() {
  return {"Tahmaveikko", "Kvarttipuu", "Rusina.exe",  "Lumikoura",   "Pikselipeto", "Vaahtokarkki",
          "Sorkka_3",    "Nuppineula", "Ruostelokki", "Hyrrakone",   "Polkupumppu", "Kaalikeitto"};
}

std::vector<std::string> smallNicks() {
  return {"zorbel",     "kvak",         "Mlurp",       "tonttu-64",  "q_vaahto",     "Jyrsin",
          "Hapankaali", "pixmuro",      "Sahanpuru",   "vektorikala", "Tinapeili",   "nollakohta",
          "Ruutuvihko", "bittisieni",   "Kalmari.txt", "Loimu_x",    "harmaahylje",  "Omppu3",
          "Vekotin",    "Kirnu",        "sipulirengas", "Napero",    "Zyklopsi",     "Hiiri-8",
          "Tutkain",    "Pallero",      "Kuppari",     "rasvaletti", "Mosaiikki",    "Vipu",
          "Kolmio.pyora", "Lasikuula",  "Tuikku",      "Mutteri_42", "Suurlakki",    "Nokkela",
          "Humina",     "Jyskis",       "Kamelikko",   "raksutin",   "Tiiliseina",   "Vonkale",
          "Oksa-73",    "Ylilyonti",    "Pakkasukko",  "Hytkyt",     "Teeleipa",     "Nappula",
          "Kuulakarki", "Sammal",       "Purkkis",     "Veivi",      "Hilavitkutin", "Rusakko",
          "Lierio",     "Tiskiharja",   "Ulpukka",     "Kaarna",     "Piippuhylly",  "Kuu Peili",
          "Mau"};
}

// The order matters, as an entry's index later picks its position and moment. With 12 big names,
// the first small one sits at index 12.
std::vector<NickPair> nickList() {
  std::vector<NickPair> pairs;
  for (const auto& text : bigNicks()) pairs.push_back(NickPair{text, bigScale});
  for (const auto& text : smallNicks()) pairs.push_back(NickPair{text, smallScale});
  return pairs;
}

// Each call starts the stream afresh, so a longer list begins with the values of a shorter one for
// the same k.
std::vector<float> randomCoords(std::size_t n, int k) {
  return floatsInRange(-coordLimit, coordLimit, seedGenerator(k * seedStep), n);
}

// Both lists hold exactly n values, which keeps the shared index in bounds.
std::vector<std::pair<float, float>> randomPositions(std::size_t n) {
  const std::vector<float> xs = randomCoords(n, 0);
  const std::vector<float> ys = randomCoords(n, 1);
  std::vector<std::pair<float, float>> pairs;
  for (std::size_t i = 0; i < n; ++i) pairs.emplace_back(xs[i], ys[i]);
  return pairs;
}

std::vector<core::Point> pairsToPoints(const std::vector<std::pair<float, float>>& pairs) {
  std::vector<core::Point> points;
  for (const auto& [x, y] : pairs) points.push_back(core::pnt(x, y));
  return points;
}

// The division by 4 shrinks the first list's share. With ys[i] = 4 * m the result is m + xs[i] /
// 4, so a jitter of 0.8 moves the moment m by 0.2.
std::vector<float> blendTimes(const std::vector<float>& xs, const std::vector<float>& ys) {
  const std::size_t n = std::min(xs.size(), ys.size());
  std::vector<float> times;
  for (std::size_t i = 0; i < n; ++i) times.push_back((xs[i] + ys[i]) / 4);
  return times;
}

std::vector<NickTuple> zipNickTuples(const std::vector<NickPair>& pairs, const std::vector<float>& times,
                                     const std::vector<core::Point>& positions) {
  const std::size_t n = std::min({pairs.size(), times.size(), positions.size()});
  std::vector<NickTuple> tuples;
  for (std::size_t i = 0; i < n; ++i) {
    tuples.push_back(NickTuple{pairs[i].text, pairs[i].scale, times[i], positions[i]});
  }
  return tuples;
}

// LoadNick takes the position before the time, while NickTuple holds them the other way round.
core::LoadNick toLoadNick(const NickTuple& tuple) {
  return core::LoadNick{tuple.text, tuple.scale, tuple.position, tuple.time};
}

std::vector<float> rawTimes(std::size_t n) {
  // The stream's seed follows the number of names: (n + 5) * 117.
  const std::vector<float> jitter = randomCoords(n, static_cast<int>(n) + 5);
  std::vector<float> indices;
  // Counting starts at 1 and the factor 4 undoes the division in blendTimes, so entry i ends up
  // near i.
  for (std::size_t i = 1; i <= n; ++i) indices.push_back(static_cast<float>(4 * i));
  return blendTimes(jitter, indices);
}

std::vector<core::RawScene> b6_rawscenes() {
  const std::vector<NickPair> names = nickList();
  const std::size_t n = names.size();
  const std::vector<core::Point> positions = pairsToPoints(randomPositions(n));
  // Since the shuffle only reorders, each moment is used once. Neighbouring moments stay about 0.6
  // or more apart, for example 1.2 at the latest and 1.8 at the earliest.
  const std::vector<float> blinkTimes = shuffle(seedGenerator(blinkOrderSeed), rawTimes(n));
  std::vector<core::RawScene> scenes;
  for (const auto& tuple : zipNickTuples(names, blinkTimes, positions)) scenes.push_back(toLoadNick(tuple));
  return scenes;
}

}  // namespace script
