// The demo's start-up and main loop. The frame driver is a parameter, so that a test
// program can run the real start-up and window around a driver of its own.
#pragma once

#include <functional>
#include <vector>

#include "core/env.hpp"
#include "core/scene.hpp"
#include "gpu/frame_buffer.hpp"

namespace core {

using FrameDriver =
    std::function<gpu::FrameBuffer(Env& env, const std::vector<Scene>& scenes, int width, int height)>;

// Initialises GLUT, loads every scene, opens the full-screen window with the driver as its
// render function and runs GLUT's main loop. Never returns: ESC ends the process with
// status 0, an error that reaches the top with the error line and status 1.
[[noreturn]] void runDemo(int argc, char** argv, FrameDriver driver);

}  // namespace core
