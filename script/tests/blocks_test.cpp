// The constant blocks of the timeline and their joining in block order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "render/placement.hpp"
#include "script/rawscenes.hpp"

namespace {

using core::LoadMarquee;
using core::LoadPicture;
using core::Path;
using core::RawScene;

// std::get throws when the scene is of another kind, so a wrong kind fails the test at this call.
// The reference points into the given scene, so the vector holding it has to outlive the result.
const LoadMarquee& marquee(const RawScene& scene) { return std::get<LoadMarquee>(scene); }

// Compares the four times only; the points may differ, as paired texts come from opposite sides.
// Whole milliseconds of this size are exact in a float, so plain equality is enough.
void expectSameTimes(const Path& a, const Path& b) {
  EXPECT_EQ(a.begin.millis, b.begin.millis);
  EXPECT_EQ(a.stable.millis, b.stable.millis);
  EXPECT_EQ(a.fadeout.millis, b.fadeout.millis);
  EXPECT_EQ(a.end.millis, b.end.millis);
}

// Exact comparison suits coordinates copied from the same float literals. Interpolated positions
// need a tolerance instead.
void expectPoint(const core::Point& p, float x, float y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

// Walks the blocks and the joined list side by side, with one running position across all blocks.
// Inside the loop only the kind of each scene is compared, so the texts and the nickname checked
// afterwards pin down that the right blocks sit at the right places.
TEST(Rawscenes, JoinsTheBlocksInOrder) {
  const std::vector<std::vector<RawScene>> blocks{script::b1_rawscenes(), script::b2_rawscenes(),
                                                  script::b3_rawscenes(), script::b4_rawscenes(),
                                                  script::b5_rawscenes(), script::b6_rawscenes()};
  const std::vector<std::size_t> counts{2, 6, 11, 3, 3, 73};
  const std::vector<RawScene> all = script::rawscenes();
  // The sum of the counts: 2 + 6 + 11 + 3 + 3 + 73. It is asserted before the loop so that all[at]
  // cannot run past the end.
  ASSERT_EQ(all.size(), 98u);
  std::size_t at = 0;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    // Stops at the first block of the wrong size, since every later position would be shifted.
    ASSERT_EQ(blocks[b].size(), counts[b]) << "block " << b + 1;
    for (const RawScene& scene : blocks[b]) {
      ASSERT_EQ(all[at].index(), scene.index()) << "element " << at + 1;
      ++at;
    }
  }
  // Elements 9 to 19 are block 3.
  EXPECT_EQ(marquee(all[8]).text_, "Seminaareja");
  EXPECT_EQ(marquee(all[18]).text_, "vikkelähkö grafiikka");
  // The first five blocks hold 25 scenes, so index 25 is the first nickname.
  EXPECT_EQ(std::get<core::LoadNick>(all[25]).nick_, std::get<core::LoadNick>(blocks[5][0]).nick_);
}

// Covers the 25 scenes before the nicknames, one letter each: M for a marquee, P for a picture, S
// for the brick wall.
TEST(Rawscenes, KindsOfTheConstantBlocks) {
  const std::vector<RawScene> all = script::rawscenes();
  // Wall, text; six texts; eleven texts; picture, two texts; three pictures.
  const std::string expected = "SMMMMMMMMMMMMMMMMMMPMMPPP";
  std::string kinds;
  // The variant's index picks the letter, so the string depends on the order of the alternatives
  // in RawScene: marquee 0, picture 1, wall 2. Reordering them means reordering these letters too.
  for (std::size_t i = 0; i < expected.size(); ++i) kinds += "MPSN"[all[i].index()];
  EXPECT_EQ(kinds, expected);
}

TEST(OpeningBlocks, WallAndOpeningText) {
  const std::vector<RawScene> b1 = script::b1_rawscenes();
  const auto& wall = std::get<core::LoadSinBrickwall>(b1[0]);
  EXPECT_EQ(wall.sinTexturefile, "tex_b1_textwall_grey.png");
  EXPECT_EQ(wall.rawbegins, 0.0f);
  EXPECT_EQ(wall.rawends, 67000.0f);
  const LoadMarquee& text = marquee(b1[1]);
  EXPECT_EQ(text.text_, "\"It compiled. :-D\"");
  // Counts the two quotation marks that belong to the text, 16 + 2 characters.
  EXPECT_EQ(text.text_.size(), 18u);
  EXPECT_EQ(text.scale_, 0.7f);
  // Three equal times leave just the last segment, from 0 to 7000 ms, with any length.
  EXPECT_EQ(text.path_.begin.millis, 0.0f);
  EXPECT_EQ(text.path_.stable.millis, 0.0f);
  EXPECT_EQ(text.path_.fadeout.millis, 0.0f);
  EXPECT_EQ(text.path_.end.millis, 7000.0f);
  expectPoint(text.path_.end.coord, 0, 0);
}

TEST(OpeningBlocks, PlaceOfTheEvent) {
  const std::vector<RawScene> b2 = script::b2_rawscenes();
  const LoadMarquee& place = marquee(b2[3]);
  // The letter ä is written as its two UTF-8 bytes, so the check holds whatever encoding the
  // compiler assumes for the source. The s after \xA4 is no hex digit and therefore ends the
  // escape.
  EXPECT_EQ(place.text_, "Jyv\xC3\xA4skyl\xC3\xA4");
  EXPECT_EQ(place.scale_, 1.5f);
  EXPECT_EQ(place.path_.begin.millis, 11800.0f);
  expectPoint(place.path_.begin.coord, -3, 0.1f);
  EXPECT_EQ(place.path_.fadeout.millis, 15200.0f);
  expectPoint(place.path_.end.coord, 3, 0.1f);
}

// Two texts shown together must begin, rest, leave and end together, or one would slide alone.
TEST(Blocks, BothMarqueesOfAPairShareTheirTimes) {
  struct Pair {
    const char* name;
    // Each row keeps its own copy of the block, so the references taken from it in the loop stay
    // valid.
    std::vector<RawScene> block;
    std::size_t first, second;
  };
  // The indices count from 0 within the block. Index 6 of block 3 is left out because the heading
  // runs on its own times, and the greeting starts at 1 because index 0 is the picture.
  const std::vector<Pair> pairs{
      {"date", script::b2_rawscenes(), 0, 1},       {"place", script::b2_rawscenes(), 2, 3},
      {"kind", script::b2_rawscenes(), 4, 5},       {"span1", script::b3_rawscenes(), 0, 1},
      {"span2", script::b3_rawscenes(), 2, 3},      {"span3", script::b3_rawscenes(), 4, 5},
      {"span4", script::b3_rawscenes(), 7, 8},      {"span5", script::b3_rawscenes(), 9, 10},
      {"greeting", script::b4_rawscenes(), 1, 2},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    expectSameTimes(marquee(p.block[p.first]).path_, marquee(p.block[p.second]).path_);
  }
}

TEST(ProgrammeBlock, TextsScalesAndTimes) {
  struct Row {
    const char* text;
    float scale, begin, stable, fadeout, end;
  };
  // The times chain the pairs together. The first pair fades out from 24100 to 24400, just while
  // the second slides in. The heading "Kompot:" spans 27700 to 39000 and so stays up across the
  // three pairs that follow the second one.
  const std::vector<Row> rows{
      {"Seminaareja", 0.8f, 21200, 21500, 24100, 24400},
      {"Kompoja", 1.6f, 21200, 21500, 24100, 24400},
      {"Ohjelmoitava", 1.6f, 24100, 24400, 27400, 27700},
      {"salivalaistus!", 1.1f, 24100, 24400, 27400, 27700},
      {"demokompo", 1.4f, 27700, 28000, 33200, 33500},
      {"summamutikka", 1.0f, 27700, 28000, 33200, 33500},
      {"Kompot:", 0.7f, 27700, 28000, 38600, 39000},
      {"levykkeenheitto", 1.0f, 32800, 33100, 36500, 36800},
      {"sinkohippa", 1.5f, 32800, 33100, 36500, 36800},
      {"vikkelähkö musiikki", 1.5f, 36100, 36400, 38700, 39000},
      {"vikkelähkö grafiikka", 1.5f, 36100, 36400, 38700, 39000},
  };
  const std::vector<RawScene> b3 = script::b3_rawscenes();
  // Asserted because the loop indexes b3 by the number of rows.
  ASSERT_EQ(b3.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LoadMarquee& m = marquee(b3[i]);
    SCOPED_TRACE(rows[i].text);
    EXPECT_EQ(m.text_, rows[i].text);
    EXPECT_EQ(m.scale_, rows[i].scale);
    EXPECT_EQ(m.path_.begin.millis, rows[i].begin);
    EXPECT_EQ(m.path_.stable.millis, rows[i].stable);
    EXPECT_EQ(m.path_.fadeout.millis, rows[i].fadeout);
    EXPECT_EQ(m.path_.end.millis, rows[i].end);
  }
}

// Picks three differing motions: a text that rests at one point between stable and fadeout, a
// heading that leaves upwards the way it came, and a text that drifts left from 0.15 to 0.07 while
// it is readable.
TEST(ProgrammeBlock, SpotPoints) {
  const std::vector<RawScene> b3 = script::b3_rawscenes();
  const Path& salivalaistus = marquee(b3[3]).path_;
  expectPoint(salivalaistus.begin.coord, 3, -0.1f);
  expectPoint(salivalaistus.stable.coord, 0.1f, -0.1f);
  expectPoint(salivalaistus.fadeout.coord, 0.1f, -0.1f);
  expectPoint(salivalaistus.end.coord, -3, -0.1f);
  const Path& heading = marquee(b3[6]).path_;
  expectPoint(heading.begin.coord, 0, 3);
  expectPoint(heading.stable.coord, 0, 0.5f);
  expectPoint(heading.end.coord, 0, 3);
  const Path& grafiikka = marquee(b3[10]).path_;
  expectPoint(grafiikka.stable.coord, 0.15f, -0.15f);
  expectPoint(grafiikka.fadeout.coord, 0.07f, -0.15f);
}

TEST(ProgrammeBlock, TextsAreUtf8) {
  // The word is spelled byte by byte, with C3 A4 for ä and C3 B6 for ö. Every letter is escaped,
  // so no plain hex digit such as the e can be swallowed by the escape before it.
  const std::string word = "\x76\x69\x6B\x6B\x65\x6C\xC3\xA4\x68\x6B\xC3\xB6";
  const std::vector<RawScene> b3 = script::b3_rawscenes();
  EXPECT_EQ(marquee(b3[9]).text_, word + " musiikki");
  EXPECT_EQ(marquee(b3[10]).text_, word + " grafiikka");
}

TEST(GreetingAndCredits, Pictures) {
  struct Row {
    const char* file;
    float scale, begins, ends, x, y;
  };
  const std::vector<Row> rows{
      {"tex_b4_tamlinparty.png", 1.0f, 39500, 48000, 0, 0.2f},
      {"tex_b5_aneveningofgrandeur.png", 1.7f, 49500, 57000, 0, 0.4f},
      {"tex_b5_credits.png", 1.0f, 49500, 57000, 0, -0.4f},
      {"tex_b5_vorlentaweb.png", 2.0f, 58000, 67000, 0, 0},
  };
  // Block 4 gives its first scene and block 5 all of its scenes, in the order of the rows above.
  // The scene is copied into the vector, so it survives the temporary block it was taken from.
  std::vector<RawScene> pictures{script::b4_rawscenes()[0]};
  for (const RawScene& scene : script::b5_rawscenes()) pictures.push_back(scene);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& p = std::get<LoadPicture>(pictures[i]);
    SCOPED_TRACE(rows[i].file);
    EXPECT_EQ(p.picTexturefile, rows[i].file);
    EXPECT_EQ(p.scale_, rows[i].scale);
    EXPECT_EQ(p.picbegins, rows[i].begins);
    EXPECT_EQ(p.picends, rows[i].ends);
    expectPoint(p.pos_, rows[i].x, rows[i].y);
  }
}

// The two texts mirror each other: the first starts at x = -5, while the second ends there after
// starting at 5. Different milestones are sampled from each.
TEST(GreetingAndCredits, GreetingTexts) {
  const std::vector<RawScene> b4 = script::b4_rawscenes();
  const LoadMarquee& first = marquee(b4[1]);
  const LoadMarquee& second = marquee(b4[2]);
  EXPECT_EQ(first.text_, "Greeting Tamlin Party 2010 with");
  EXPECT_EQ(first.scale_, 1.4f);
  EXPECT_EQ(second.text_, "Quillon shaders!");
  EXPECT_EQ(second.scale_, 1.7f);
  expectPoint(first.path_.begin.coord, -5, -0.3f);
  expectPoint(second.path_.stable.coord, 0.02f, -0.5f);
  EXPECT_EQ(second.path_.fadeout.millis, 46700.0f);
  expectPoint(second.path_.end.coord, -5, -0.5f);
}

// Every marquee of blocks 1 to 4, found by its place in the joined timeline (counting from 1),
// and where it stands at its milestone times.
struct Milestone {
  // Absolute time on the timeline, not time since the marquee began.
  float millis;
  float x, y;
};

struct MarqueeRow {
  // Becomes part of the test's name, where only ASCII letters, digits and underscores are
  // suitable. That is why "jyvaskyla" stands beside the text "Jyväskylä". Names must also be
  // unique within the suite.
  const char* name;
  std::size_t element;
  const char* text;
  float scale;
  Milestone begin, stable, fadeout, end;
};

// Gives null both for a position outside the list and for a scene of another kind, so callers
// assert before using it. The check for 0 comes first because element - 1 would wrap around to a
// huge index. The pointer is valid only while the vector lives.
const LoadMarquee* marqueeAt(const std::vector<RawScene>& all, std::size_t element) {
  if (element < 1 || element > all.size()) return nullptr;
  return std::get_if<LoadMarquee>(&all[element - 1]);
}

// The point (100, 100) is what marqueeScenePos is expected to return outside a marquee's time
// span.
void expectOffScreen(const core::Point& p) { expectPoint(p, 100.0f, 100.0f); }

class TimelineMarquee : public testing::TestWithParam<MarqueeRow> {};

// Follows one marquee through its life: absent 1 ms before it begins, at the exact point when a
// segment starts, midway at half time, and absent again at its end. The scene's text is compared
// first, which shows whether the element number still points at the intended marquee.
TEST_P(TimelineMarquee, TextScaleAndMotion) {
  const MarqueeRow& row = GetParam();
  const std::vector<RawScene> all = script::rawscenes();
  const LoadMarquee* m = marqueeAt(all, row.element);
  ASSERT_NE(m, nullptr) << "element " << row.element << " is no marquee";
  EXPECT_EQ(m->text_, row.text);
  EXPECT_EQ(m->scale_, row.scale);
  const Path& path = m->path_;

  {
    SCOPED_TRACE("just before begin");
    expectOffScreen(render::marqueeScenePos(row.begin.millis - 1, path));
  }
  const std::array<Milestone, 4> milestones{row.begin, row.stable, row.fadeout, row.end};
  // Three names for three segments; the end starts no segment and is checked separately below.
  const std::array<const char*, 3> names{"begin", "stable", "fadeout"};
  // Stops one short of the last milestone, because each pass also reads the next one.
  for (std::size_t i = 0; i + 1 < milestones.size(); ++i) {
    const Milestone& from = milestones[i];
    const Milestone& to = milestones[i + 1];
    // A segment whose milestones share one time holds no moment: the next milestone stands there.
    if (from.millis == to.millis) continue;
    SCOPED_TRACE(names[i]);
    // A milestone belongs to the segment it starts. "2010" must stand at exactly (-0.2, 0.2) at
    // 7000 ms, when sliding in is over and drifting begins.
    expectPoint(render::marqueeScenePos(from.millis, path), from.x, from.y);
    // Halfway catches a moved time even where both ends of the segment share one point.
    const core::Point half = render::marqueeScenePos((from.millis + to.millis) / 2, path);
    // Computed positions carry rounding, hence the tolerance. For the first segment of "2010",
    // half time is 6850 ms and x is (-3 - 0.2) / 2 = -1.6.
    EXPECT_NEAR(half.x, (from.x + to.x) / 2, 1e-5f);
    EXPECT_NEAR(half.y, (from.y + to.y) / 2, 1e-5f);
  }
  {
    SCOPED_TRACE("end");
    // The end time is exclusive: at 11600 ms "2010" is already gone instead of standing at x = 3.
    // The row's end point is therefore tested only through the halfway position of the last
    // segment.
    expectOffScreen(render::marqueeScenePos(row.end.millis, path));
  }
}

// The elements skip 1 and 20, which are the wall and the greeting picture. Inserting a scene into
// an early block shifts the numbers of all rows after it. The expected values are written out
// again here instead of being read from the blocks, so a changed literal there shows up as a
// failure.
INSTANTIATE_TEST_SUITE_P(
    Blocks1To4, TimelineMarquee,
    testing::Values(
        MarqueeRow{"opening", 2, "\"It compiled. :-D\"", 0.7f, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {7000, 0, 0}},
        MarqueeRow{"year", 3, "2010", 1.5f, {6700, -3, 0.2f}, {7000, -0.2f, 0.2f}, {11300, 0.2f, 0.2f},
                   {11600, 3, 0.2f}},
        MarqueeRow{"days", 4, "5.-7.11.", 0.6f, {6700, 3, -0.2f}, {7000, 0.05f, -0.2f}, {11300, -0.05f, -0.2f},
                   {11600, -3, -0.2f}},
        MarqueeRow{"durozez", 5, "DUROZEZ", 0.4f, {11800, -0.5f, -3}, {12100, -0.5f, -0.2f},
                   {15200, -0.5f, -0.2f}, {15500, -0.5f, 3}},
        MarqueeRow{"jyvaskyla", 6, "Jyväskylä", 1.5f, {11800, -3, 0.1f}, {12100, 0, 0.1f}, {15200, 0, 0.1f},
                   {15500, 3, 0.1f}},
        MarqueeRow{"havaintoesityshipat", 7, "Havaintoesityshipat", 1.2f, {15700, -3, 0.2f},
                   {16000, -0.1f, 0.2f}, {20200, 0.1f, 0.2f}, {20500, 3, 0.2f}},
        MarqueeRow{"demoparty", 8, "DEMOPARTY", 1.5f, {15700, 3, -0.3f}, {16000, 0.2f, -0.3f},
                   {20200, -0.2f, -0.3f}, {20500, -3, -0.3f}},
        MarqueeRow{"seminaareja", 9, "Seminaareja", 0.8f, {21200, -3, 0.2f}, {21500, -0.1f, 0.2f},
                   {24100, 0.1f, 0.2f}, {24400, 3, 0.2f}},
        MarqueeRow{"kompoja", 10, "Kompoja", 1.6f, {21200, 3, -0.1f}, {21500, 0.1f, -0.1f}, {24100, -0.1f, -0.1f},
                   {24400, -3, -0.1f}},
        MarqueeRow{"ohjelmoitava", 11, "Ohjelmoitava", 1.6f, {24100, -3, 0.2f}, {24400, -0.1f, 0.2f},
                   {27400, 0.1f, 0.2f}, {27700, 3, 0.2f}},
        MarqueeRow{"salivalaistus", 12, "salivalaistus!", 1.1f, {24100, 3, -0.1f}, {24400, 0.1f, -0.1f},
                   {27400, 0.1f, -0.1f}, {27700, -3, -0.1f}},
        MarqueeRow{"demokompo", 13, "demokompo", 1.4f, {27700, -3, 0.15f}, {28000, -0.1f, 0.15f},
                   {33200, 0, 0.15f}, {33500, 3, 0.15f}},
        MarqueeRow{"summamutikka", 14, "summamutikka", 1.0f, {27700, 3, -0.15f}, {28000, 0.15f, -0.15f},
                   {33200, -0.15f, -0.15f}, {33500, -3, -0.15f}},
        MarqueeRow{"kompot_heading", 15, "Kompot:", 0.7f, {27700, 0, 3}, {28000, 0, 0.5f}, {38600, 0, 0.5f},
                   {39000, 0, 3}},
        MarqueeRow{"levykkeenheitto", 16, "levykkeenheitto", 1.0f, {32800, -3, 0.15f}, {33100, -0.05f, 0.15f},
                   {36500, 0, 0.15f}, {36800, 3, 0.15f}},
        MarqueeRow{"sinkohippa", 17, "sinkohippa", 1.5f, {32800, 3, -0.15f}, {33100, 0.1f, -0.15f},
                   {36500, -0.05f, -0.15f}, {36800, -3, -0.15f}},
        MarqueeRow{"vikkelahko_musiikki", 18, "vikkelähkö musiikki", 1.5f, {36100, -3, 0.15f},
                   {36400, 0.07f, 0.15f}, {38700, 0.15f, 0.15f}, {39000, 3, 0.15f}},
        MarqueeRow{"vikkelahko_grafiikka", 19, "vikkelähkö grafiikka", 1.5f, {36100, 3, -0.15f},
                   {36400, 0.15f, -0.15f}, {38700, 0.07f, -0.15f}, {39000, -3, -0.15f}},
        MarqueeRow{"greeting", 21, "Greeting Tamlin Party 2010 with", 1.4f, {40000, -5, -0.3f},
                   {40300, -0.02f, -0.3f}, {46700, 0.02f, -0.3f}, {47000, 5, -0.3f}},
        MarqueeRow{"quillon", 22, "Quillon shaders!", 1.7f, {40000, 5, -0.5f}, {40300, 0.02f, -0.5f},
                   {46700, -0.02f, -0.5f}, {47000, -5, -0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Single moments of the timeline: where a marquee stands then.
struct Moment {
  // Also serves as the test's name, so the same limits on characters and uniqueness apply.
  const char* name;
  std::size_t element;
  const char* text;
  float time;
  float x, y;
  float tolerance;  // 0: exact
};

class TimelineMoment : public testing::TestWithParam<Moment> {};

// Complements the milestone test with chosen times, including the last millisecond before a
// change.
TEST_P(TimelineMoment, Position) {
  const Moment& c = GetParam();
  const std::vector<RawScene> all = script::rawscenes();
  const LoadMarquee* m = marqueeAt(all, c.element);
  ASSERT_NE(m, nullptr) << "element " << c.element << " is no marquee";
  EXPECT_EQ(m->text_, c.text);
  const core::Point p = render::marqueeScenePos(c.time, m->path_);
  // Zero selects exact equality, used for texts that stand still or are gone. Those caught in the
  // middle of a slide are interpolated and get 1e-5.
  if (c.tolerance == 0.0f) {
    expectPoint(p, c.x, c.y);
  } else {
    EXPECT_NEAR(p.x, c.x, c.tolerance);
    EXPECT_NEAR(p.y, c.y, c.tolerance);
  }
}

// At 24250 ms two texts share the screen: "Seminaareja" is halfway from 0.1 to 3, at 1.55, and
// "Ohjelmoitava" halfway from -3 to -0.1, at -1.55. The heading at 38800 ms is halfway between
// 38600 and 39000, so y is (0.5 + 3) / 2 = 1.75. The opening text is tested at 6999 and 7000 to
// fix the moment it vanishes.
INSTANTIATE_TEST_SUITE_P(
    Blocks1To4, TimelineMoment,
    testing::Values(Moment{"opening_at_0", 2, "\"It compiled. :-D\"", 0, 0, 0, 0},
                    Moment{"opening_at_3500", 2, "\"It compiled. :-D\"", 3500, 0, 0, 0},
                    Moment{"opening_at_6999", 2, "\"It compiled. :-D\"", 6999, 0, 0, 0},
                    Moment{"opening_gone_at_7000", 2, "\"It compiled. :-D\"", 7000, 100, 100, 0},
                    Moment{"seminaareja_half_out", 9, "Seminaareja", 24250, 1.55f, 0.2f, 1e-5f},
                    Moment{"ohjelmoitava_half_in", 11, "Ohjelmoitava", 24250, -1.55f, 0.2f, 1e-5f},
                    Moment{"salivalaistus_still_resting", 12, "salivalaistus!", 27399, 0.1f, -0.1f, 0},
                    Moment{"kompot_half_up", 15, "Kompot:", 38800, 0, 1.75f, 1e-5f},
                    Moment{"greeting_half_in", 21, "Greeting Tamlin Party 2010 with", 40150, -2.51f, -0.3f, 1e-5f},
                    Moment{"quillon_half_in", 22, "Quillon shaders!", 40150, 2.51f, -0.5f, 1e-5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
