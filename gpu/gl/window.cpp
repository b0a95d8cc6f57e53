// The GLUT window and its display and reshape callbacks.
#include "gpu/gl/window.hpp"

#include <GL/freeglut.h>

#include <exception>
#include <utility>

#include "gpu/gl/executor.hpp"

namespace gpu::gl {
namespace {

// GLUT's callbacks carry no user pointer, so the one window's state lives here. It is
// never freed: the window lasts until the process ends.
struct WindowState {
  RenderFn render;
  FatalFn fatal;
  int width = 0;
  int height = 0;
  int id = 0;
  Executor executor;
};

WindowState* state = nullptr;

void fail(const std::string& text) {
  if (state != nullptr && state->fatal) state->fatal(text);
  std::terminate();
}

void display() {
  guarded([] {
    glutSetWindow(state->id);
    const FrameBuffer frame = state->render(state->width, state->height);
    state->executor.execute(frame, state->width, state->height);
    glutSwapBuffers();
  });
}

void reshape(int width, int height) {
  guarded([=] {
    state->width = width;
    state->height = height;
  });
}

}  // namespace

void guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("unknown error");
  }
}

int createWindow(const WindowSettings& settings, RenderFn render, std::vector<gpu::Texture> textures, InitHook init,
                 FatalFn fatal) {
  state = new WindowState{std::move(render), std::move(fatal), 0, 0, 0, Executor{std::move(textures)}};
  glutInitWindowPosition(settings.x, settings.y);
  glutInitWindowSize(settings.width, settings.height);
  glutInitDisplayMode(settings.displayMode);
  state->id = glutCreateWindow(settings.title.c_str());
  init(state->id);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  return state->id;
}

}  // namespace gpu::gl
