// The frame driver and the window's hooks.
#include "core/driver.hpp"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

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

void updateEnv(Env& env) { env.demoTime = demoTimeAt(glutGet(GLUT_ELAPSED_TIME)); }

gpu::FrameBuffer paskanJohdatin(Env& env, const std::vector<Scene>& scenes, int width, int height) {
  updateEnv(env);
  return render::renderFrame(Size{width, height}, time(env), scenes);
}

void initWindow(int windowId) {
  redisplayWindow = windowId;
  glutIdleFunc(postRedisplay);
}

void escExiter(const Key& key, KeyState /*state*/, const Modifiers& /*modifiers*/,
               const MousePosition& /*position*/) {
  const auto* character = std::get_if<CharKey>(&key);
  if (character == nullptr || character->code != 27) return;
  std::cout << "ESC pressed, exiting...\n";
  std::cout.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(0);
}

}  // namespace core
