// Blocks 4 and 5: the greeting picture with its two texts, then the credit pictures.
#include "script/rawscenes.hpp"

namespace script {

using core::LoadMarquee;
using core::LoadPicture;
using core::Path;
using core::pnt;
using core::Point;

// The texts run in opposite directions on shared times: 300 ms in, a slow drift of 0.04 for 6400
// ms, 300 ms out. The picture's span starts 500 ms before them and ends 1000 ms after.
std::vector<core::RawScene> b4_rawscenes() {
  return {
      LoadPicture{"tex_b4_tamlinparty.png", 1.0f, 39500, 48000, Point{0, 0.2f}},
      LoadMarquee{"Greeting Tamlin Party 2010 with", 1.4f,
                  Path{{pnt(-5, -0.3f), 40000}, {pnt(-0.02f, -0.3f), 40300}, {pnt(0.02f, -0.3f), 46700},
                       {pnt(5, -0.3f), 47000}}},
      LoadMarquee{"Quillon shaders!", 1.7f,
                  Path{{pnt(5, -0.5f), 40000}, {pnt(0.02f, -0.5f), 40300}, {pnt(-0.02f, -0.5f), 46700},
                       {pnt(-5, -0.5f), 47000}}},
  };
}

// The first two pictures share one time span, so they are kept apart by y; the third begins 1000
// ms after they end.
std::vector<core::RawScene> b5_rawscenes() {
  return {
      LoadPicture{"tex_b5_aneveningofgrandeur.png", 1.7f, 49500, 57000, Point{0, 0.4f}},
      LoadPicture{"tex_b5_credits.png", 1.0f, 49500, 57000, Point{0, -0.4f}},
      LoadPicture{"tex_b5_vorlentaweb.png", 2.0f, 58000, 67000, Point{0, 0}},
  };
}

}  // namespace script
