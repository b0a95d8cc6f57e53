// The demo clock's pure half; updateEnv, which asks GLUT, lives with the window.
#include "core/env.hpp"

namespace core {

Env initEnv() { return Env{0.0f}; }

float demoTimeAt(int elapsedMillis) { return static_cast<float>(elapsedMillis) + skip; }

float time(const Env& env) { return env.demoTime; }

}  // namespace core
