// The program entry: the demo's start-up with its frame driver.
#include <vector>

#include "core/driver.hpp"
#include "core/program.hpp"

int main(int argc, char** argv) {
  core::runDemo(argc, argv, [](core::Env& env, const std::vector<core::Scene>& scenes, int width, int height) {
    return core::paskanJohdatin(env, scenes, width, height);
  });
}
