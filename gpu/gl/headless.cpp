// The surfaceless EGL context.
#include "gpu/gl/headless.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace gpu::gl {
namespace {

[[noreturn]] void eglFailure(const char* what) {
  throw std::runtime_error(std::string("headless GL: ") + what + " failed (EGL error " +
                           std::to_string(eglGetError()) + ")");
}

}  // namespace

// The display is never terminated: EGL shares one display among all its users in the
// process, so terminating it would end the other contexts too.
struct Headless::Context {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;

  Context() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) eglFailure("eglGetPlatformDisplay");
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) eglFailure("eglInitialize");
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) eglFailure("eglBindAPI");
    // Nothing is drawn to an EGL surface, so the context needs no config.
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) eglFailure("eglCreateContext");
    makeCurrent();
  }

  ~Context() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  void makeCurrent() const {
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) eglFailure("eglMakeCurrent");
  }
};

Headless::Headless(std::vector<gpu::Texture> textures)
    : context_(std::make_unique<Context>()), executor_(std::move(textures)) {}

// The executor's GL objects go first, while this context is current.
Headless::~Headless() {
  eglMakeCurrent(context_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, context_->context);
}

std::vector<std::uint8_t> Headless::render(const FrameBuffer& frame, int width, int height) {
  makeCurrent();
  return executor_.executeToPixels(frame, width, height);
}

void Headless::makeCurrent() {
  if (eglGetCurrentContext() != context_->context) context_->makeCurrent();
}

}  // namespace gpu::gl
