// Block 3: the programme, five pairs of sliding words and the heading "Kompot:".
#include "script/rawscenes.hpp"

namespace script {

using core::LoadMarquee;
using core::Path;
using core::pnt;
using core::Point;
using core::Span;

namespace {

// The four milestones of a pair's marquee, timed by the pair's span.
Path spanPath(const Span& span, Point begin, Point stable, Point fadeout, Point end) {
  // The points must come in the order of their times, because marqueeScenePos looks for the time
  // in the segments begin to stable, stable to fadeout and fadeout to end.
  return Path{{begin, core::calcBegin(span)},
              {stable, core::calcStable(span)},
              {fadeout, core::calcFadeout(span)},
              {end, core::calcEnd(span)}};
}

}  // namespace

std::vector<core::RawScene> b3_rawscenes() {
  // Spans 3 and 4 overlap by 400 ms, from 33100 to 33500, and so do spans 4 and 5, from 36400 to
  // 36800. One pair is therefore still leaving while the next arrives. Spans 1 and 2 only touch,
  // at 24400.
  const Span span1{21500, 24400};
  const Span span2{24400, 27700};
  const Span span3{28000, 33500};
  const Span span4{33100, 36800};
  const Span span5{36400, 39000};
  const float baseScale = 1.0f;

  // Both words of a pair share a span but enter from opposite sides, at x -3 and 3, on separate
  // heights so that they can pass each other.
  std::vector<core::RawScene> scenes{
      LoadMarquee{"Seminaareja", 0.8f,
                  spanPath(span1, pnt(-3, 0.2f), pnt(-0.1f, 0.2f), pnt(0.1f, 0.2f), pnt(3, 0.2f))},
      LoadMarquee{"Kompoja", 1.6f,
                  spanPath(span1, pnt(3, -0.1f), pnt(0.1f, -0.1f), pnt(-0.1f, -0.1f), pnt(-3, -0.1f))},
      LoadMarquee{"Ohjelmoitava", 1.6f,
                  spanPath(span2, pnt(-3, 0.2f), pnt(-0.1f, 0.2f), pnt(0.1f, 0.2f), pnt(3, 0.2f))},
      LoadMarquee{"salivalaistus!", 1.1f,
                  spanPath(span2, pnt(3, -0.1f), pnt(0.1f, -0.1f), pnt(0.1f, -0.1f), pnt(-3, -0.1f))},
  };
  const std::vector<core::RawScene> competitions{
      LoadMarquee{"demokompo", baseScale + 0.4f,
                  spanPath(span3, pnt(-3, 0.15f), pnt(-0.1f, 0.15f), pnt(0, 0.15f), pnt(3, 0.15f))},
      LoadMarquee{"summamutikka", baseScale,
                  spanPath(span3, pnt(3, -0.15f), pnt(0.15f, -0.15f), pnt(-0.15f, -0.15f), pnt(-3, -0.15f))},
      // The heading's slide-out takes 400 ms, so its times are written out.
      LoadMarquee{"Kompot:", 0.7f,
                  Path{{pnt(0, 3), 27700}, {pnt(0, 0.5f), 28000}, {pnt(0, 0.5f), 38600}, {pnt(0, 3), 39000}}},
      LoadMarquee{"levykkeenheitto", baseScale,
                  spanPath(span4, pnt(-3, 0.15f), pnt(-0.05f, 0.15f), pnt(0, 0.15f), pnt(3, 0.15f))},
      LoadMarquee{"sinkohippa", baseScale + 0.5f,
                  spanPath(span4, pnt(3, -0.15f), pnt(0.1f, -0.15f), pnt(-0.05f, -0.15f), pnt(-3, -0.15f))},
      LoadMarquee{"vikkelähkö musiikki", baseScale + 0.5f,
                  spanPath(span5, pnt(-3, 0.15f), pnt(0.07f, 0.15f), pnt(0.15f, 0.15f), pnt(3, 0.15f))},
      LoadMarquee{"vikkelähkö grafiikka", baseScale + 0.5f,
                  spanPath(span5, pnt(3, -0.15f), pnt(0.15f, -0.15f), pnt(0.07f, -0.15f), pnt(-3, -0.15f))},
  };
  // The competitions are const, so they are copied, and they follow the four opening words in the
  // list.
  scenes.insert(scenes.end(), competitions.begin(), competitions.end());
  return scenes;
}

}  // namespace script
