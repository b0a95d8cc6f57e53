// Scene loading: a raw scene becomes a loaded scene holding its texture and size.
#pragma once

#include <stdexcept>
#include <string>

#include "core/scene.hpp"

namespace assets {

// A picture that cannot be read or decoded; carries only the reason.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& reason) : std::runtime_error(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_ = what();
};

core::Scene load(const core::RawScene& raw);

}  // namespace assets
