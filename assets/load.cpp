// Scene loading.
#include "assets/load.hpp"

namespace assets {

core::Scene load(const core::RawScene& /*raw*/) { throw LoadError("scene loading is not built yet"); }

}  // namespace assets
