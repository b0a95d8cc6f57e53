// How an error that reaches the top ends the process: one line on standard error, status 1.
#pragma once

#include <string>
#include <string_view>

namespace core {

// argv[0] from the character after its last '/'.
std::string_view programName(std::string_view argv0);

// "<program name>: <text>", without a newline at its end.
std::string errorLine(std::string_view argv0, std::string_view text);

// Flushes both streams, writes the error line and exits with status 1.
[[noreturn]] void dieWith(std::string_view argv0, std::string_view text);

}  // namespace core
