// SPDX-License-Identifier: GPL-3.0-or-later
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

// One line of the final table. A ratio compares the case's time with its floor's
// time in the same run; the others compare a value with a fixed limit.
struct Target {
    enum Kind { Ratio, Milliseconds, Megabytes };
    std::string name;
    std::string floor;  // for Ratio: the benchmark it is measured against; else what it is
    double limit;       // the largest ratio, milliseconds or megabytes that still meets it
    Kind kind = Ratio;
};

// Prints the table and "N of M targets met"; gives the number missed. Times come
// from micros, megabytes from megabytes, both by the target's name (and floor).
int PrintTable(const std::map<std::string, double>& micros, const std::map<std::string, double>& megabytes,
               const std::vector<Target>& targets);

}  // namespace tvx::bench
