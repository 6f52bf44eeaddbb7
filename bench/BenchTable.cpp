#include "bench/BenchTable.h"

#include <cstdio>

namespace tvx::bench {

void CollectingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        // With repetitions the median stands for the case; without, the one run.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Iteration || median) {
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            micros[run.run_name.str()] = seconds * 1e6;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

int PrintTable(const std::map<std::string, double>& micros, const std::vector<Target>& targets,
               double memoryMegabytes, double memoryLimit)
{
    int met = 0;
    int total = 0;
    std::printf("\n%-34s %12s  %-26s %12s %9s %9s  %s\n", "case", "time (us)", "floor", "floor (us)", "ratio",
                "target", "result");
    for (const Target& target : targets) {
        const auto time = micros.find(target.name);
        const auto floor = micros.find(target.floor);
        ++total;
        if (time == micros.end() || floor == micros.end() || floor->second <= 0) {
            std::printf("%-34s %12s  %-26s %12s %9s %9s  %s\n", target.name.c_str(), "-", target.floor.c_str(), "-",
                        "-", "-", "missed (not run)");
            continue;
        }
        const double ratio = time->second / floor->second;
        const bool ok = ratio <= target.maxRatio;
        met += ok ? 1 : 0;
        std::printf("%-34s %12.1f  %-26s %12.1f %9.4f %8s%g  %s\n", target.name.c_str(), time->second,
                    target.floor.c_str(), floor->second, ratio, "<=", target.maxRatio, ok ? "met" : "missed");
    }
    ++total;
    const bool memoryOk = memoryMegabytes >= 0 && memoryMegabytes <= memoryLimit;
    met += memoryOk ? 1 : 0;
    std::printf("%-34s %10.1fMB  %-26s %12s %9s %7s%gMB  %s\n", "PeakMemory/FullListAboveEmpty", memoryMegabytes,
                "empty editor", "-", "-", "<=", memoryLimit, memoryOk ? "met" : "missed");
    std::printf("%d of %d targets met\n", met, total);
    return total - met;
}

}  // namespace tvx::bench
