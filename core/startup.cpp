// The process's set-up before its work, and the progress lines.
#include "core/startup.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>

#include "core/fail.hpp"

namespace core {

void prepareProcess(std::string_view argv0) {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free number, this one, as those below it are open by now.
    const int opened = open("/dev/null", O_RDWR);
    if (opened == -1) {
      dieWith(argv0, std::string("cannot open /dev/null for a closed standard stream: ") + std::strerror(errno));
    }
    if (opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
}

void progress(std::string_view line) {
  // Flushed at once: a log file or a pipe would otherwise hold the line back until exit,
  // and lose it when a signal ends the demo.
  std::cout << line << std::endl;
}

}  // namespace core
