/* Prints what a GL context like the demo's, a freeglut window on $DISPLAY, allows:
   "GL_MAX_TEXTURE_SIZE GL_MAX_VIEWPORT_DIMS-width GL_MAX_VIEWPORT_DIMS-height". */
#include <epoxy/gl.h>
#include <GL/freeglut.h>
#include <stdio.h>

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitWindowSize(64, 64);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH | GLUT_STENCIL);
  glutCreateWindow("gl_limits");
  GLint texture = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  printf("%d %d %d\n", texture, viewport[0], viewport[1]);
  return texture > 0 && viewport[0] > 0 && viewport[1] > 0 ? 0 : 1;
}
