#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvanta::bench {

// Prints the usual table, remembers each benchmark's CPU time (the least of the repetitions when
// repeated, the measure least disturbed by other work on the machine) and at the end prints our
// time divided by each peer's time for the same file.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // `ours` and each peer are full benchmark names.
    void
    printRatios(const std::vector<std::pair<std::string, std::vector<std::string>>>& pairs) const;

  private:
    std::map<std::string, double> timeByName_;
    std::map<std::string, bool> fromAggregate_;
};

} // namespace korvanta::bench
