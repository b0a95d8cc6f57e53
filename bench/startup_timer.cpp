// Times a program from exec to its "Entering mainloop..." line and to its first buffer
// swap, over several runs, and prints the medians. Its standard output is a pty, so the
// line is not held in a stdio buffer; the swap is reported by the first_swap preload.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
  double mainloop = -1;  // ms from fork to the line, -1 when it never came
  double frame = -1;     // ms from fork to the first swap
};

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

Times runOnce(const std::string& dir, const std::string& preload, char** program) {
  int master = -1;
  int slave = -1;
  int swap[2];
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(swap) != 0) {
    std::perror("openpty/pipe");
    std::exit(2);
  }
  const Clock::time_point t0 = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(master);
    ::close(swap[0]);
    ::dup2(slave, 1);
    ::dup2(slave, 2);
    if (::chdir(dir.c_str()) != 0) _exit(126);
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
    ::setenv("BENCH_SWAP_FD", std::to_string(swap[1]).c_str(), 1);
    ::execv(program[0], program);
    _exit(127);
  }
  ::close(slave);
  ::close(swap[1]);
  Times times;
  std::string out;
  const std::string line = "Entering mainloop...";
  while ((times.mainloop < 0 || times.frame < 0) && msSince(t0) < 60000) {
    pollfd fds[2] = {{master, POLLIN, 0}, {swap[0], POLLIN, 0}};
    if (::poll(fds, 2, 1000) <= 0) continue;
    char buffer[4096];
    if (fds[0].revents != 0) {
      const ssize_t got = ::read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      out.append(buffer, static_cast<std::size_t>(got));
      if (times.mainloop < 0 && out.find(line) != std::string::npos) times.mainloop = msSince(t0);
    }
    if (fds[1].revents != 0) {
      if (::read(swap[0], buffer, 1) <= 0) break;
      if (times.frame < 0) times.frame = msSince(t0);
    }
  }
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  ::close(master);
  ::close(swap[0]);
  if (times.mainloop < 0 || times.frame < 0) std::fprintf(stderr, "run failed; its output:\n%s\n", out.c_str());
  return times;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || std::string(argv[4]) != "--") {
    std::fprintf(stderr, "usage: %s RUNS DIR PRELOAD -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  // The program runs in DIR, so relative paths would no longer name the same files.
  char* preload = ::realpath(argv[3], nullptr);
  char* program = ::realpath(argv[5], nullptr);
  if (preload == nullptr || program == nullptr) {
    std::perror("realpath");
    return 2;
  }
  argv[5] = program;
  std::vector<double> mainloop;
  std::vector<double> frame;
  for (int i = 0; i < runs; ++i) {
    const Times t = runOnce(argv[2], preload, argv + 5);
    if (t.mainloop < 0 || t.frame < 0) return 1;
    mainloop.push_back(t.mainloop);
    frame.push_back(t.frame);
    std::printf("run %d: mainloop %.1f ms, first frame %.1f ms\n", i + 1, t.mainloop, t.frame);
    // Lets the window manager forget the last window before the next one comes.
    ::usleep(300000);
  }
  std::printf("MEDIAN %s mainloop_ms %.1f first_frame_ms %.1f runs %d\n", argv[5], median(mainloop), median(frame),
              runs);
  std::free(preload);
  std::free(program);
  return 0;
}
