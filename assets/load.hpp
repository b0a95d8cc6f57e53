// Scene loading: a raw scene becomes a loaded scene holding its texture and size.
#pragma once

#include <vector>

#include "assets/load_error.hpp"
#include "core/scene.hpp"

namespace assets {

core::Scene load(const core::RawScene& raw);

// Every raw scene loaded in list order; the first load error ends the loop. Throws
// std::runtime_error before any load where no font can draw the texts.
std::vector<core::Scene> loadAll(const std::vector<core::RawScene>& raws);

}  // namespace assets
