// The timeline of the invitation: six blocks of raw scenes, joined in block order.
#pragma once

#include <vector>

#include "core/scene.hpp"

namespace script {

std::vector<core::RawScene> b1_rawscenes();
std::vector<core::RawScene> b2_rawscenes();
std::vector<core::RawScene> b3_rawscenes();
std::vector<core::RawScene> b4_rawscenes();
std::vector<core::RawScene> b5_rawscenes();
std::vector<core::RawScene> b6_rawscenes();

// b1_rawscenes to b6_rawscenes, in this order.
std::vector<core::RawScene> rawscenes();

}  // namespace script
