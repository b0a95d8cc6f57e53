// The bare baselines of start-up: a freeglut program that opens the demo's window the
// same way and shows cleared frames, with nothing loaded before it or, built with
// BARE_GLUT_LOADS, with the bare floor of the demo's loading before it.
#include <GL/freeglut.h>

#include <cstdio>

#ifdef BARE_GLUT_LOADS
#include <variant>

#include "bench/floors.hpp"
#include "script/rawscenes.hpp"
#endif

namespace {

#ifdef BARE_GLUT_LOADS
const char* const font = "Monospace 66";

int floorOf(const core::LoadPicture& s) {
  return bench::floorDecode(s.picTexturefile.c_str(), 4) + bench::floorDecode(s.picTexturefile.c_str(), 0);
}
int floorOf(const core::LoadSinBrickwall& s) {
  return bench::floorDecode(s.sinTexturefile.c_str(), 4) + bench::floorDecode(s.sinTexturefile.c_str(), 0);
}
int floorOf(const core::LoadMarquee& s) { return bench_floor_text(s.text_.c_str(), font); }
int floorOf(const core::LoadNick& s) { return bench_floor_text(s.nick_.c_str(), font); }

// Each scene's decodes or text drawing, as the demo's loading does them, before the window.
void loadFloor() {
  int kept = 0;
  for (const core::RawScene& raw : script::rawscenes()) {
    kept += std::visit([](const auto& s) { return floorOf(s); }, raw);
  }
  if (kept == 0) std::puts("nothing loaded");
}
#endif

int window = 0;

void display() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

void idle() { glutPostWindowRedisplay(window); }

void reshape(int width, int height) { glViewport(0, 0, width, height); }

void key(unsigned char c, int, int) {
  if (c == 27) glutLeaveMainLoop();
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  std::puts("Creating window...");
#ifdef BARE_GLUT_LOADS
  loadFloor();
#endif
  glutInitWindowPosition(100, 100);
  glutInitWindowSize(1280, 720);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH | GLUT_STENCIL);
  window = glutCreateWindow("Vorlenta Raredu");
  glutIdleFunc(idle);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutFullScreen();
  glutSetCursor(GLUT_CURSOR_NONE);
  glutKeyboardFunc(key);
  std::puts("Entering mainloop...");
  glutMainLoop();
  return 0;
}
