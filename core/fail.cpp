// The failure path of the program.
#include "core/fail.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace core {

std::string_view programName(std::string_view argv0) {
  const auto slash = argv0.rfind('/');
  return slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
}

std::string errorLine(std::string_view argv0, std::string_view text) {
  // A text that ends its own last line (a shader's source does) would leave an empty one.
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::string line(programName(argv0));
  line += ": ";
  line += text;
  return line;
}

void dieWith(std::string_view argv0, std::string_view text) {
  std::cout.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  const std::string line = errorLine(argv0, text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  std::exit(1);
}

}  // namespace core
