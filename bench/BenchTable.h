// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvx::bench {

// One run of one side of a case: the seconds it took, as the side itself times
// it (so it can leave its own set-up and tidying out), or below zero when it
// failed, with the reason in error.
using Side = std::function<double(std::string& error)>;

// A case of the bench and its target. A ratio case runs the product and its
// floor (or peer) alternately, pair after pair, each pair in the other order
// than the one before, so that a busy machine slows both alike; its result is
// the median of the pairs' ratios. A time case has no floor: the median of its
// runs against a fixed limit. A value case is one measurement against a limit.
struct Case {
    enum Kind { Ratio, Milliseconds, Megabytes };
    std::string name;
    std::string floor;  // what it is measured against, for the table
    Side product;
    Side floorSide;    // Ratio only
    double limit = 0;  // the largest ratio, milliseconds or megabytes that still meets it
    Kind kind = Ratio;
    int pairs = 0;      // runs (pairs for a ratio); 0 takes the run's default
    double value = -1;  // Megabytes: the measurement
    std::string error;  // Megabytes: why there is none
};

inline Case RatioCase(std::string name, std::string floor, Side product, Side floorSide, double limit, int pairs = 0)
{
    Case c;
    c.name = std::move(name);
    c.floor = std::move(floor);
    c.product = std::move(product);
    c.floorSide = std::move(floorSide);
    c.limit = limit;
    c.pairs = pairs;
    return c;
}

inline Case TimeCase(std::string name, Side product, double limitMs, int runs = 0)
{
    Case c;
    c.name = std::move(name);
    c.floor = "-";
    c.product = std::move(product);
    c.limit = limitMs;
    c.kind = Case::Milliseconds;
    c.pairs = runs;
    return c;
}

inline Case ValueCase(std::string name, std::string against, double megabytes, double limit, std::string error)
{
    Case c;
    c.name = std::move(name);
    c.floor = std::move(against);
    c.limit = limit;
    c.kind = Case::Megabytes;
    c.value = megabytes;
    c.error = std::move(error);
    return c;
}

struct RunOptions {
    int pairs = 10;
    std::string filter;  // a regular expression: the cases whose name it finds; all when empty
    std::string output;  // a tab-separated copy of the table, when named
};

// Runs the cases in order, printing each as it finishes, then the table of
// targets and "N of M targets met"; gives the number missed.
int RunCases(std::vector<Case>& cases, const RunOptions& options);

// A side that times one call of the body.
template <typename Body>
Side Timed(Body body)
{
    return [body](std::string& /*error*/) mutable {
        const auto start = std::chrono::steady_clock::now();
        body();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

}  // namespace tvx::bench
