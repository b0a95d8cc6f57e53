// The bare baseline of start-up: a freeglut program that opens the demo's window the
// same way and shows cleared frames, with nothing loaded before it.
#include <GL/freeglut.h>

#include <cstdio>

namespace {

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
