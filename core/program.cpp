// The start-up in its fixed order, the routing of GLUT's input callbacks, and the end of
// the process when an error reaches the top.
#include "core/program.hpp"

#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "assets/load.hpp"
#include "core/driver.hpp"
#include "core/fail.hpp"
#include "core/startup.hpp"
#include "gpu/gl/window.hpp"
#include "script/rawscenes.hpp"

namespace core {
namespace {

// Kept for the error line, which callbacks may have to write long after start-up.
const char* argv0 = "vorlenta";

[[noreturn]] void fatal(const std::string& text) { dieWith(argv0, text); }

// freeglut's own errors (no display, for one) end the program through the same line.
void glutError(const char* format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  fatal(text);
}

Modifiers modifiers() {
  const int held = glutGetModifiers();
  return Modifiers{(held & GLUT_ACTIVE_SHIFT) != 0, (held & GLUT_ACTIVE_CTRL) != 0, (held & GLUT_ACTIVE_ALT) != 0};
}

void route(const Key& key, KeyState state, int x, int y) {
  gpu::gl::guarded([&] { escExiter(key, state, modifiers(), MousePosition{x, y}); });
}

void keyDown(unsigned char c, int x, int y) { route(CharKey{c}, KeyState::Down, x, y); }
void keyUp(unsigned char c, int x, int y) { route(CharKey{c}, KeyState::Up, x, y); }
void specialDown(int k, int x, int y) { route(SpecialKey{k}, KeyState::Down, x, y); }
void specialUp(int k, int x, int y) { route(SpecialKey{k}, KeyState::Up, x, y); }
void mouse(int button, int state, int x, int y) {
  route(MouseButton{button}, state == GLUT_DOWN ? KeyState::Down : KeyState::Up, x, y);
}

std::vector<Scene> loadAll() {
  try {
    return assets::loadAll(script::rawscenes());
  } catch (const assets::LoadError& e) {
    fatal("user error (" + e.reason() + ")");
  }
}

void run(int argc, char** argv, FrameDriver driver) {
  glutInitErrorFunc(glutError);
  glutInit(&argc, argv);
  Env env = initEnv();
  progress("Creating window...");
  const std::vector<Scene> scenes = loadAll();

  gpu::gl::createWindow(
      demoWindow(),
      [&env, &scenes, driver = std::move(driver)](int width, int height) { return driver(env, scenes, width, height); },
      sceneTextures(scenes), initWindow, fatal);
  glutFullScreen();
  // Where no window manager takes the full-screen request, freeglut resizes the window to
  // the screen and moves it by minus its offset in its parent, taking the parent for a
  // decoration frame; a bare X server's parent is the root, so the window would stand at
  // (-100, -100). The move queued here runs right after that and puts it at the corner;
  // a window manager that does full screen places the window there itself.
  glutPositionWindow(0, 0);
  glutSetCursor(GLUT_CURSOR_NONE);
  glutKeyboardFunc(keyDown);
  glutKeyboardUpFunc(keyUp);
  glutSpecialFunc(specialDown);
  glutSpecialUpFunc(specialUp);
  glutMouseFunc(mouse);
  progress("Entering mainloop...");
  glutMainLoop();
}

}  // namespace

void runDemo(int argc, char** argv, FrameDriver driver) {
  if (argc > 0 && argv[0] != nullptr) argv0 = argv[0];
  // Before GLUT opens the X connection, which would otherwise take a closed stream's number.
  prepareProcess(argv0);
  try {
    run(argc, argv, std::move(driver));
  } catch (const std::exception& e) {
    fatal(e.what());
  }
  // GLUT's main loop only returns where the program asks it to, which it never does.
  std::exit(0);
}

}  // namespace core
