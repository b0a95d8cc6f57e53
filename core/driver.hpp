// The window's hooks: the frame driver, the init hook and the keyboard and mouse hook.
#pragma once

#include <variant>
#include <vector>

#include "core/env.hpp"
#include "core/scene.hpp"
#include "gpu/frame_buffer.hpp"
#include "gpu/gl/window.hpp"

namespace core {

// The demo's window: its title, first position and size, and its display mode.
gpu::gl::WindowSettings demoWindow();

// Milliseconds since GLUT's initialisation: the clock's source of time, which tests replace.
using ElapsedMillis = int (*)();
int glutElapsedMillis();

// Samples the elapsed time into the clock.
void updateEnv(Env& env, ElapsedMillis elapsed = glutElapsedMillis);

// One frame: advance the clock once, then compose the frame for its demo time.
gpu::FrameBuffer paskanJohdatin(Env& env, const std::vector<Scene>& scenes, int width, int height,
                                ElapsedMillis elapsed = glutElapsedMillis);

// Makes GLUT's idle processing request a redisplay of this window, over and over.
void initWindow(int windowId);

struct CharKey {
  unsigned char code;
};
struct SpecialKey {
  int code;
};
struct MouseButton {
  int button;
};
using Key = std::variant<CharKey, SpecialKey, MouseButton>;

enum class KeyState { Down, Up };

struct Modifiers {
  bool shift;
  bool ctrl;
  bool alt;
};

struct MousePosition {
  int x;
  int y;
};

// ESC (27) ends the program with status 0; every other key and button does nothing.
void escExiter(const Key& key, KeyState state, const Modifiers& modifiers, const MousePosition& position);

}  // namespace core
