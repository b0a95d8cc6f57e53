// Move-only owners of GL objects: copy deleted, moving empties the source, id 0 is empty.
// Each is destroyed in the context that is current at that moment.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace gpu::gl {

// Ties the lifetime of a GL object to a C++ value: the make functions have GL generate an id and
// wrap it in an owner, whose destructor hands it to the destroy function of its Kind. The Kind
// also makes each owner a distinct type, so a Buffer cannot be passed where a Texture is expected.
template <class Kind>
class Object {
 public:
  Object() = default;
  explicit Object(GLuint id) : id_(id) {}
  ~Object() { reset(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    // Without this test, assigning an owner to itself would delete its GL object and leave it
    // empty.
    if (this != &other) {
      reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void reset() {
    // An empty owner makes no GL call, so one that was moved from or never filled can be destroyed
    // without a current context.
    if (id_ != 0) Kind::destroy(id_);
    id_ = 0;
  }
  GLuint id_ = 0;
};

struct ShaderKind {
  static void destroy(GLuint id) { glDeleteShader(id); }
};
struct ProgramKind {
  static void destroy(GLuint id) { glDeleteProgram(id); }
};
struct BufferKind {
  static void destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct TextureKind {
  static void destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct FramebufferKind {
  static void destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferKind {
  static void destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};

using Shader = Object<ShaderKind>;
using Program = Object<ProgramKind>;
using Buffer = Object<BufferKind>;
using Texture = Object<TextureKind>;
using Framebuffer = Object<FramebufferKind>;
using Renderbuffer = Object<RenderbufferKind>;

// Every glGen* function has the signature of glGenBuffers.
template <class Owner>
Owner generate(PFNGLGENBUFFERSPROC gen) {
  // Starts at 0, so the owner comes out empty should GL write no id.
  GLuint id = 0;
  gen(1, &id);
  return Owner(id);
}

inline Buffer makeBuffer() { return generate<Buffer>(glGenBuffers); }
inline Texture makeTexture() { return generate<Texture>(glGenTextures); }
inline Framebuffer makeFramebuffer() { return generate<Framebuffer>(glGenFramebuffers); }
inline Renderbuffer makeRenderbuffer() { return generate<Renderbuffer>(glGenRenderbuffers); }

}  // namespace gpu::gl
