// The joined timeline.
#include "script/rawscenes.hpp"

namespace script {

std::vector<core::RawScene> rawscenes() {
  std::vector<core::RawScene> all;
  for (auto block : {b1_rawscenes, b2_rawscenes, b3_rawscenes, b4_rawscenes, b5_rawscenes, b6_rawscenes}) {
    // The range-for keeps the returned vector alive, so its scenes can be moved out instead of
    // copied.
    for (auto& scene : block()) all.push_back(std::move(scene));
  }
  return all;
}

}  // namespace script
