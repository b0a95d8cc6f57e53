// Where the demo's start-up time goes: the demo's own start-up steps, timed one by one in
// a fresh process (cold, as at a real start), up to its first frame shown.
#include <GL/freeglut.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "assets/load.hpp"
#include "core/driver.hpp"
#include "core/env.hpp"
#include "gpu/gl/window.hpp"
#include "script/rawscenes.hpp"

namespace {

using Clock = std::chrono::steady_clock;
// Initialised before main runs, so the first phase counts from here.
Clock::time_point mark = Clock::now();

// Reports the time since the previous call and starts the next phase. `now` is taken before
// printing, so the cost of the printf belongs to the following phase.
void phase(const char* name) {
  const Clock::time_point now = Clock::now();
  std::printf("PHASE %-34s %7.1f ms\n", name, std::chrono::duration<double, std::milli>(now - mark).count());
  mark = now;
}

}  // namespace

int main(int argc, char** argv) {
  if (::chdir(VORLENTA_PICTURE_DIR) != 0) return 2;
  phase("process start to main");
  glutInit(&argc, argv);
  core::Env env = core::initEnv();
  phase("glutInit");
  const std::vector<core::RawScene> raws = script::rawscenes();
  phase("rawscenes");
  std::vector<core::Scene> scenes;
  scenes.push_back(assets::load(raws.front()));
  phase("first text (font set-up)");
  for (std::size_t i = 1; i < raws.size(); ++i) scenes.push_back(assets::load(raws[i]));
  phase("the other 97 scenes");
  int shown = 0;
  gpu::gl::createWindow(
      core::demoWindow(),
      [&](int width, int height) {
        ++shown;
        return core::paskanJohdatin(env, scenes, width, height);
      },
      core::sceneTextures(scenes), core::initWindow, [](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::_Exit(1);
      });
  glutFullScreen();
  glutPositionWindow(0, 0);
  glutSetCursor(GLUT_CURSOR_NONE);
  phase("window, full screen, cursor");
  while (shown == 0) glutMainLoopEvent();
  phase("events up to the first frame");
  glutMainLoopEvent();
  while (shown == 1) glutMainLoopEvent();
  phase("second frame");
  return 0;
}
