// The demo clock: GLUT's elapsed milliseconds plus a fixed skip, as a 32-bit float.
#pragma once

namespace core {

inline constexpr float skip = 60000.0f;

// The one mutable cell of the demo: the demo time in ms.
struct Env {
  float demoTime;
};

Env initEnv();

// The demo time for an elapsed time in ms, rounded to float before the skip is added.
float demoTimeAt(int elapsedMillis);

float time(const Env& env);

}  // namespace core
