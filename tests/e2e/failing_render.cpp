// The demo's own start-up and window around a frame driver that throws, as a fault
// inside a window callback would.
#include <stdexcept>
#include <vector>

#include "core/program.hpp"

int main(int argc, char** argv) {
  core::runDemo(argc, argv, [](core::Env&, const std::vector<core::Scene>&, int, int) -> gpu::FrameBuffer {
    throw std::runtime_error("the frame could not be built");
  });
}
