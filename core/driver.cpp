// The frame driver and the window's hooks.
#include "core/driver.hpp"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "core/startup.hpp"
#include "gpu/gl/window.hpp"
#include "render/frame.hpp"

namespace core {
namespace {

// GLUT's idle callback takes no argument, so the window to redraw is kept here.
int redisplayWindow = 0;

void postRedisplay() {
  gpu::gl::guarded([] { glutPostWindowRedisplay(redisplayWindow); });
}

}  // namespace

gpu::gl::WindowSettings demoWindow() {
  return gpu::gl::WindowSettings{"Vorlenta Raredu", 100, 100, 1280, 720,
                                 GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH | GLUT_STENCIL};
}

int glutElapsedMillis() { return glutGet(GLUT_ELAPSED_TIME); }

// The stored time is overwritten, not advanced by a step: an elapsed time of 1500 ms gives 61500
// whatever the clock held before.
void updateEnv(Env& env, ElapsedMillis elapsed) { env.demoTime = demoTimeAt(elapsed()); }

gpu::FrameBuffer paskanJohdatin(Env& env, const std::vector<Scene>& scenes, int width, int height,
                                ElapsedMillis elapsed) {
  // The clock must be set before time(env) is read below; the other way round each frame would
  // show the previous frame's time, and the first one 0.
  updateEnv(env, elapsed);
  return render::renderFrame(Size{width, height}, time(env), scenes);
}

void initWindow(int windowId) {
  // Stored before the idle callback is registered, as postRedisplay reads it.
  redisplayWindow = windowId;
  glutIdleFunc(postRedisplay);
}

void escExiter(const Key& key, KeyState /*state*/, const Modifiers& /*modifiers*/,
               const MousePosition& /*position*/) {
  const auto* character = std::get_if<CharKey>(&key);
  if (character == nullptr || character->code != 27) return;
  progress("ESC pressed, exiting...");
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(0);
}

}  // namespace core
