// Scene loading: a raw scene becomes a loaded scene holding its texture and size.
#pragma once

#include "assets/load_error.hpp"
#include "core/scene.hpp"

namespace assets {

core::Scene load(const core::RawScene& raw);

}  // namespace assets
