// The one error of start-up loading: a picture that cannot be read or decoded.
#pragma once

#include <stdexcept>
#include <string>

namespace assets {

// Carries only the reason, never the file name.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& reason) : std::runtime_error(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_ = what();
};

}  // namespace assets
