// The error line's format.
#include <gtest/gtest.h>

#include "core/fail.hpp"

namespace {

struct LineCase {
  const char* name;
  const char* argv0;
  const char* expected;
};

class ErrorLine : public testing::TestWithParam<LineCase> {};

TEST_P(ErrorLine, NamesTheProgramByItsLastPathPart) {
  EXPECT_EQ(core::errorLine(GetParam().argv0, "user error (IO error: does not exist)"), GetParam().expected);
}

// In the trailing_slash case the last '/' is also the last character, so the program name is empty
// and the line starts with the colon. The lambda passes the case names on as test names, which
// googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Argv0, ErrorLine,
                         testing::Values(LineCase{"plain", "vorlenta", "vorlenta: user error (IO error: does not exist)"},
                                         LineCase{"relative", "./vorlenta", "vorlenta: user error (IO error: does not exist)"},
                                         LineCase{"absolute", "/usr/local/bin/vorlenta",
                                                  "vorlenta: user error (IO error: does not exist)"},
                                         LineCase{"trailing_slash", "dir/", ": user error (IO error: does not exist)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorLine, TextEndingItsLastLineGetsNoEmptyOne) {
  // Only the newline at the very end goes; the empty line inside the shader's source stays.
  EXPECT_EQ(core::errorLine("vorlenta", "0:1(1): error\nSource:\n\n#version 120\n}\n"),
            "vorlenta: 0:1(1): error\nSource:\n\n#version 120\n}");
}

TEST(ErrorLineDeath, FlushesWritesOneLineAndExitsWithOne) {
  // dieWith ends the process, so it runs in a child process whose status and standard error are
  // then matched.
  EXPECT_EXIT(core::dieWith("/bin/vorlenta", "boom"), testing::ExitedWithCode(1), "^vorlenta: boom\n$");
}

}  // namespace
