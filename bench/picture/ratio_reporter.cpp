#include "bench/picture/ratio_reporter.h"

#include <cstdio>

namespace korvanta::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "min") {
                timeByName_[name] = run.GetAdjustedCPUTime();
                fromAggregate_[name] = true;
            }
        } else if (!fromAggregate_[name]) {
            timeByName_[name] = run.GetAdjustedCPUTime();
        }
    }
}

void RatioReporter::printRatios(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& pairs) const {
    std::printf("\nTime of our decoder divided by the peer's (below 1: ours is faster)\n");
    for (const auto& [ours, peers] : pairs) {
        const auto ourTime = timeByName_.find(ours);
        if (ourTime == timeByName_.end()) {
            continue;
        }
        for (const std::string& peer : peers) {
            const auto peerTime = timeByName_.find(peer);
            if (peerTime != timeByName_.end() && peerTime->second > 0) {
                std::printf("  %-40s / %-40s %6.3f\n", ours.c_str(), peer.c_str(),
                            ourTime->second / peerTime->second);
            }
        }
    }
}

} // namespace korvanta::bench
