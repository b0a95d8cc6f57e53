// The shared set-up of the frame benchmarks.
#include "bench/offscreen.hpp"

#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "assets/load.hpp"
#include "gpu/gl/program.hpp"
#include "script/rawscenes.hpp"

namespace bench {
namespace {

// Provides the GL side of the frame benchmarks: loading the timeline, a framebuffer to draw into,
// and a one-shader painter to compare against. A Setting has to come first, because its context
// must be current for every other GL object here. A Target is then bound, and Baseline::paint
// clears and draws into whatever framebuffer is bound at that moment. Quads flattens a composed
// frame into one vertex buffer, so that the painter can replay its geometry.
std::vector<core::Scene> loadTimeline() {
  if (::chdir(VORLENTA_PICTURE_DIR) != 0) throw std::runtime_error("no picture directory " VORLENTA_PICTURE_DIR);
  return assets::loadAll(script::rawscenes());
}

const char* const vertexSource = R"(#version 120
attribute vec3 position;
attribute vec2 uv;
uniform mat4 placement;
varying vec2 t;
void main() { gl_Position = placement * vec4(position, 1.0); t = uv; }
)";

const char* const fragmentSource = R"(#version 120
uniform sampler2D picture;
varying vec2 t;
void main() { gl_FragColor = texture2D(picture, t); }
)";

// RGBA8 texels, rows top first, filtered linearly: the trivial shader's texture.
gpu::gl::Texture upload(int width, int height, const std::uint8_t* texels) {
  gpu::gl::Texture texture = gpu::gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  return texture;
}

const gpu::Texture* firstSampled(const gpu::FragmentFunction& f) {
  for (std::size_t i = 0; i < f.count; ++i) {
    for (std::size_t u = 0; u < f.stages[i].code->uniformCount; ++u) {
      if (const auto* sampler = std::get_if<gpu::Sampler>(&f.stages[i].values[u])) return sampler->texture;
    }
  }
  return nullptr;
}

}  // namespace

// `context` is declared before `scenes`, so the GL context already exists while the timeline
// loads.
Setting::Setting() : scenes(loadTimeline()) {}

Target::Target(int width, int height)
    : colour_(gpu::gl::makeRenderbuffer()), framebuffer_(gpu::gl::makeFramebuffer()) {
  glBindRenderbuffer(GL_RENDERBUFFER, colour_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.id());
  // A driver may refuse the attachment; stopping here avoids timing draws that would only raise
  // errors.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("benchmark target is incomplete");
  }
}

Baseline::Baseline()
    : program_(gpu::gl::buildProgram(vertexSource, fragmentSource)),
      vertices_(gpu::gl::makeBuffer()) {
  // A screen-covering strip, uv 0..1 over it.
  const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, 0, 0, 1, -1, 0, 1, 1, 1, 1, 0, 1, 0};
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  // As large as the demo's largest picture, with some pattern in it.
  const int width = 1024;
  const int height = 512;
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
  texture_ = upload(width, height, texels.data());
  placement_ = glGetUniformLocation(program_.id(), "placement");
}

Quads::Quads(const gpu::FrameBuffer& frame) : vertices_(gpu::gl::makeBuffer()) {
  std::vector<gpu::Vertex> all;
  std::map<const void*, unsigned> copies;
  for (const gpu::Painting& p : frame.paintings) {
    placements_.push_back(p.placement);
    all.insert(all.end(), p.vertices.begin(), p.vertices.end());
    const gpu::Texture* sampled = firstSampled(p.fragment);
    if (sampled && !copies.count(sampled->identity())) {
      textures_.push_back(upload(sampled->width(), sampled->height(), sampled->pendingPixels().data()));
      copies[sampled->identity()] = textures_.back().id();
    }
    textureOf_.push_back(sampled ? copies.at(sampled->identity()) : 0);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(gpu::Vertex)), all.data(), GL_STATIC_DRAW);
}

// Sets all the state that both paint overloads share, so their loops only set a placement and
// draw.
void Baseline::begin(unsigned buffer, int width, int height) const {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glUniform1i(glGetUniformLocation(program_.id(), "picture"), 0);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(gpu::gl::positionLocation);
  glEnableVertexAttribArray(gpu::gl::uvLocation);
  // A vertex is five floats, 20 bytes: position at byte 0, uv at byte 12. gpu::Vertex must keep
  // this layout, since Quads uploads it raw.
  glVertexAttribPointer(gpu::gl::positionLocation, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glVertexAttribPointer(gpu::gl::uvLocation, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
}

void Baseline::paint(std::size_t quads, int width, int height) const {
  static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  begin(vertices_.id(), width, height);
  for (std::size_t i = 0; i < quads; ++i) {
    // Set again for every quad although it never changes, so each draw carries a uniform update as
    // in the other overload.
    glUniformMatrix4fv(placement_, 1, GL_FALSE, identity);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
}

void Baseline::paint(const Quads& quads, int width, int height) const {
  begin(quads.buffer(), width, height);
  for (std::size_t i = 0; i < quads.count(); ++i) {
    glBindTexture(GL_TEXTURE_2D, quads.texture(i) != 0 ? quads.texture(i) : texture_.id());
    // Rows first, as the frame holds them.
    glUniformMatrix4fv(placement_, 1, GL_TRUE, quads.placement(i).m.data());
    glDrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(i * 4), 4);
  }
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind at position 0 tests for a prefix. stol skips the blanks after the colon and stops at
    // the unit, so "VmRSS:   5120 kB" gives 5120.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  // The file could not be read or has no such line.
  return -1;
}

}  // namespace bench
