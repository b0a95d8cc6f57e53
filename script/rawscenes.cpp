// The joined timeline.
#include "script/rawscenes.hpp"

namespace script {

std::vector<core::RawScene> b1_rawscenes() { return {}; }
std::vector<core::RawScene> b2_rawscenes() { return {}; }
std::vector<core::RawScene> b3_rawscenes() { return {}; }
std::vector<core::RawScene> b4_rawscenes() { return {}; }
std::vector<core::RawScene> b5_rawscenes() { return {}; }
std::vector<core::RawScene> b6_rawscenes() { return {}; }

std::vector<core::RawScene> rawscenes() {
  std::vector<core::RawScene> all;
  for (auto block : {b1_rawscenes, b2_rawscenes, b3_rawscenes, b4_rawscenes, b5_rawscenes, b6_rawscenes}) {
    for (auto& scene : block()) all.push_back(std::move(scene));
  }
  return all;
}

}  // namespace script
