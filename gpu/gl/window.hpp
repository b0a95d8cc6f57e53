// The GPU layer's GLUT window: a render function returning a frame buffer, shown on
// every redisplay. Every callback is guarded so no C++ exception crosses freeglut.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gpu/frame_buffer.hpp"

namespace gpu::gl {

struct WindowSettings {
  std::string title;
  int x;
  int y;
  int width;
  int height;
  unsigned displayMode;
};

using RenderFn = std::function<FrameBuffer(int width, int height)>;
using InitHook = std::function<void(int windowId)>;
// Reports an error that reached a callback and ends the process; never returns.
using FatalFn = std::function<void(const std::string& text)>;

// Creates the window, calls the init hook with its id, then registers the display and
// reshape callbacks. The window stays the current GLUT window. The textures are all
// those its frames may sample (see Executor).
int createWindow(const WindowSettings& settings, RenderFn render, std::vector<gpu::Texture> textures, InitHook init,
                 FatalFn fatal);

// Runs fn; an exception leaving it goes to the fatal handler of the window instead
// of unwinding through freeglut. For the callbacks that the program registers itself.
void guarded(const std::function<void()>& fn);

}  // namespace gpu::gl
