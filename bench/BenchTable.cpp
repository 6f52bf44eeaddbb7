// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {
const char* const kRowFormat = "%-36s %14s  %-30s %14s %9s %10s  %s\n";

std::string Number(double value, const char* unit, const char* format = "%.1f%s")
{
    char text[64];
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}
}  // namespace

int PrintTable(const std::map<std::string, double>& micros, const std::map<std::string, double>& megabytes,
               const std::vector<Target>& targets)
{
    int met = 0;
    std::printf("\n");
    std::printf(kRowFormat, "case", "value", "floor", "floor value", "ratio", "target", "result");
    for (const Target& target : targets) {
        const auto& values = target.kind == Target::Megabytes ? megabytes : micros;
        const auto value = values.find(target.name);
        const auto floor = micros.find(target.floor);
        const bool ratio = target.kind == Target::Ratio;
        if (value == values.end() || value->second < 0 || (ratio && (floor == micros.end() || floor->second <= 0))) {
            std::printf(kRowFormat, target.name.c_str(), "-", target.floor.c_str(), "-", "-", "-", "missed (not run)");
            continue;
        }
        std::string shown;
        std::string floorShown = "-";
        std::string ratioShown = "-";
        double measure = value->second;
        char limit[32];
        switch (target.kind) {
        case Target::Ratio:
            shown = Number(value->second, "us");
            floorShown = Number(floor->second, "us");
            measure = value->second / floor->second;
            ratioShown = Number(measure, "x", "%.3g%s");
            std::snprintf(limit, sizeof limit, "<=%gx", target.limit);
            break;
        case Target::Milliseconds:
            measure = value->second / 1000.0;
            shown = Number(measure, "ms");
            std::snprintf(limit, sizeof limit, "<=%gms", target.limit);
            break;
        case Target::Megabytes:
            shown = Number(measure, "MB");
            std::snprintf(limit, sizeof limit, "<=%gMB", target.limit);
            break;
        }
        const bool ok = measure <= target.limit;
        met += ok ? 1 : 0;
        std::printf(kRowFormat, target.name.c_str(), shown.c_str(), target.floor.c_str(), floorShown.c_str(),
                    ratioShown.c_str(), limit, ok ? "met" : "missed");
    }
    const int total = static_cast<int>(targets.size());
    std::printf("%d of %d targets met\n", met, total);
    return total - met;
}

}  // namespace tvx::bench
