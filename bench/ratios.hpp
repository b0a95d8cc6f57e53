// Runs the registered benchmarks and then prints each subject's time against its baseline.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Runs the benchmarks through a reporter that prints the usual table and also stores seconds per
// iteration under each run's name. runWithRatios then looks up every Ratio and Limit by name,
// prints a verdict for each and folds them into the exit code. Names must equal the library's full
// run names, arguments and suffixes included, because a pair without results is skipped silently.
struct Ratio {
  std::string subject;
  std::string baseline;
  double goal;  // the largest acceptable subject / baseline
};

struct Limit {
  std::string subject;
  double seconds;  // the largest acceptable time per iteration
};

// Keeps the per-iteration real time of every run, and the median of repeated runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Avoids dividing by zero; such a run leaves no entry, so has() is false for it.
      if (run.iterations == 0) continue;
      // The accumulated time is in seconds: 0.5 s over 250 iterations gives 2 ms.
      const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      // run_name leaves out the aggregate's suffix, so the median is stored under the same key as
      // the plain runs.
      if (run.run_type == Run::RT_Iteration) plain_[run.run_name.str()] = perIteration;
      else if (run.aggregate_name == "median") median_[run.run_name.str()] = perIteration;
    }
  }
  bool has(const std::string& name) const { return median_.count(name) || plain_.count(name); }
  // Call has() first: at() throws for an unknown name.
  double seconds(const std::string& name) const {
    return median_.count(name) ? median_.at(name) : plain_.at(name);
  }

 private:
  std::map<std::string, double> plain_;
  std::map<std::string, double> median_;
};

inline std::string human(double s) {
  char text[32];
  if (s >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", s * 1e3);
  else std::snprintf(text, sizeof text, "%.2f us", s * 1e6);
  return text;
}

// Returns 1 when a goal was missed, so scripts can tell.
inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                         const std::vector<Limit>& limits = {}) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(::isatty(1) ? benchmark::ConsoleReporter::OO_Defaults : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  int missed = 0;
  std::printf("\n%-44s %12s %12s %8s %6s\n", "subject / baseline", "subject", "baseline", "ratio", "goal");
  for (const Ratio& r : ratios) {
    // A benchmark filter on the command line can leave out either side; that does not count as
    // missed.
    if (!reporter.has(r.subject) || !reporter.has(r.baseline)) continue;
    const double s = reporter.seconds(r.subject);
    const double b = reporter.seconds(r.baseline);
    // With a goal of 1.3, a baseline of 10 ms allows up to 13 ms.
    const bool met = s <= r.goal * b;
    missed |= met ? 0 : 1;
    std::printf("RATIO %-38s %12s %12s %7.2fx %5.2fx %s\n", (r.subject + " / " + r.baseline).c_str(),
                human(s).c_str(), human(b).c_str(), s / b, r.goal, met ? "met" : "MISSED");
  }
  for (const Limit& l : limits) {
    if (!reporter.has(l.subject)) continue;
    const double s = reporter.seconds(l.subject);
    const bool met = s <= l.seconds;
    missed |= met ? 0 : 1;
    std::printf("LIMIT %-38s %12s %12s %s\n", l.subject.c_str(), human(s).c_str(), ("< " + human(l.seconds)).c_str(),
                met ? "met" : "MISSED");
  }
  return missed;
}

}  // namespace bench
