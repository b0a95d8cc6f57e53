// The program entry: load every scene, open the full-screen window, run GLUT's main loop.
#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "assets/load.hpp"
#include "core/driver.hpp"
#include "core/env.hpp"
#include "core/fail.hpp"
#include "core/scene.hpp"
#include "gpu/gl/window.hpp"
#include "script/rawscenes.hpp"

namespace {

// Kept for the error line, which callbacks may have to write long after main began.
const char* argv0 = "vorlenta";

[[noreturn]] void fatal(const std::string& text) { core::dieWith(argv0, text); }

// freeglut's own errors (no display, for one) end the program through the same line.
void glutError(const char* format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  fatal(text);
}

core::Modifiers modifiers() {
  const int held = glutGetModifiers();
  return core::Modifiers{(held & GLUT_ACTIVE_SHIFT) != 0, (held & GLUT_ACTIVE_CTRL) != 0,
                         (held & GLUT_ACTIVE_ALT) != 0};
}

void route(const core::Key& key, core::KeyState state, int x, int y) {
  gpu::gl::guarded([&] { core::escExiter(key, state, modifiers(), core::MousePosition{x, y}); });
}

void keyDown(unsigned char c, int x, int y) { route(core::CharKey{c}, core::KeyState::Down, x, y); }
void keyUp(unsigned char c, int x, int y) { route(core::CharKey{c}, core::KeyState::Up, x, y); }
void specialDown(int k, int x, int y) { route(core::SpecialKey{k}, core::KeyState::Down, x, y); }
void specialUp(int k, int x, int y) { route(core::SpecialKey{k}, core::KeyState::Up, x, y); }
void mouse(int button, int state, int x, int y) {
  route(core::MouseButton{button}, state == GLUT_DOWN ? core::KeyState::Down : core::KeyState::Up, x, y);
}

std::vector<core::Scene> loadAll() {
  try {
    return assets::loadAll(script::rawscenes());
  } catch (const assets::LoadError& e) {
    fatal("user error (" + e.reason() + ")");
  }
}

int run(int argc, char** argv) {
  glutInitErrorFunc(glutError);
  glutInit(&argc, argv);
  core::Env env = core::initEnv();
  std::cout << "Creating window...\n";
  const std::vector<core::Scene> scenes = loadAll();

  gpu::gl::createWindow(
      core::demoWindow(), [&](int width, int height) { return core::paskanJohdatin(env, scenes, width, height); },
      core::initWindow, fatal);
  glutFullScreen();
  glutSetCursor(GLUT_CURSOR_NONE);
  glutKeyboardFunc(keyDown);
  glutKeyboardUpFunc(keyUp);
  glutSpecialFunc(specialDown);
  glutSpecialUpFunc(specialUp);
  glutMouseFunc(mouse);
  std::cout << "Entering mainloop...\n";
  glutMainLoop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr) argv0 = argv[0];
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    fatal(e.what());
  }
}
