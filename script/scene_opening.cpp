// Blocks 1 and 2: the picture wall with the opening text, then date, place and kind of event.
#include "script/rawscenes.hpp"

namespace script {

using core::LoadMarquee;
using core::LoadSinBrickwall;
using core::Path;
using core::pnt;

std::vector<core::RawScene> b1_rawscenes() {
  return {
      LoadSinBrickwall{"tex_b1_textwall_grey.png", 0, 67000},
      // Begin, stable and fadeout share 0 ms: the text stands still, no slide in or out.
      LoadMarquee{"\"It compiled. :-D\"", 0.7f,
                  Path{{pnt(0, 0), 0}, {pnt(0, 0), 0}, {pnt(0, 0), 0}, {pnt(0, 0), 7000}}},
  };
}

std::vector<core::RawScene> b2_rawscenes() {
  return {
      LoadMarquee{"2010", 1.5f,
                  Path{{pnt(-3, 0.2f), 6700}, {pnt(-0.2f, 0.2f), 7000}, {pnt(0.2f, 0.2f), 11300},
                       {pnt(3, 0.2f), 11600}}},
      LoadMarquee{"5.-7.11.", 0.6f,
                  Path{{pnt(3, -0.2f), 6700}, {pnt(0.05f, -0.2f), 7000}, {pnt(-0.05f, -0.2f), 11300},
                       {pnt(-3, -0.2f), 11600}}},
      LoadMarquee{"DUROZEZ", 0.4f,
                  Path{{pnt(-0.5f, -3), 11800}, {pnt(-0.5f, -0.2f), 12100}, {pnt(-0.5f, -0.2f), 15200},
                       {pnt(-0.5f, 3), 15500}}},
      LoadMarquee{"Jyväskylä", 1.5f,
                  Path{{pnt(-3, 0.1f), 11800}, {pnt(0, 0.1f), 12100}, {pnt(0, 0.1f), 15200},
                       {pnt(3, 0.1f), 15500}}},
      LoadMarquee{"Havaintoesityshipat", 1.2f,
                  Path{{pnt(-3, 0.2f), 15700}, {pnt(-0.1f, 0.2f), 16000}, {pnt(0.1f, 0.2f), 20200},
                       {pnt(3, 0.2f), 20500}}},
      LoadMarquee{"DEMOPARTY", 1.5f,
                  Path{{pnt(3, -0.3f), 15700}, {pnt(0.2f, -0.3f), 16000}, {pnt(-0.2f, -0.3f), 20200},
                       {pnt(-3, -0.3f), 20500}}},
  };
}

}  // namespace script
