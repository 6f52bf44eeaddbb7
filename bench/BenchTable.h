#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tvx::bench {

// Keeps the time of every benchmark (microseconds per iteration) as it prints
// the usual console lines.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    std::map<std::string, double> micros;
};

// One line of the final table: a case, what it is measured against, and the
// largest ratio that still meets the target.
struct Target {
    std::string name;
    std::string floor;
    double maxRatio;
};

// Prints the table and "N of M targets met"; gives the number missed.
int PrintTable(const std::map<std::string, double>& micros, const std::vector<Target>& targets,
               double memoryMegabytes, double memoryLimit);

}  // namespace tvx::bench
