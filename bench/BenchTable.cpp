// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>

namespace tvx::bench {

namespace {

// The value at fraction q of the sorted values, between neighbours.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value, since size() - 1 wraps round on an empty vector. For 1, 2, 3, 10
    // and q = 0.25, at is 0.75, so the result lies three quarters of the way from 1 to 2: 1.75.
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    // At q = 1, low is already the last index, and low + 1 would read past the end.
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

// The outcome of one case. c points into the vector given to RunCases, which must not be resized
// while rows are in use.
struct Row {
    const Case* c = nullptr;
    bool ran = false;
    std::string error;
    double productMs = 0;  // medians
    double floorMs = 0;
    double median = 0;  // ratio, milliseconds or megabytes
    double low = 0;     // first and third quartile of the same
    double high = 0;
    int runs = 0;
};

// Gives one case's row. The first failing run ends the case: ran stays false and the times
// gathered so far are dropped.
Row Measure(const Case& c, int defaultPairs)
{
    Row row;
    row.c = &c;
    if (c.kind == Case::Megabytes) {
        // A value below zero, the default, means there is no measurement.
        row.ran = c.value >= 0;
        row.error = c.error;
        row.median = row.low = row.high = c.value;
        return row;
    }
    const int pairs = c.pairs > 0 ? c.pairs : defaultPairs;
    std::vector<double> products;
    std::vector<double> floors;
    std::vector<double> ratios;
    const bool ratio = c.kind == Case::Ratio;
    // One untimed round of a ratio first: caches, lazily built state, the first
    // page-in. A time case is a step that may take seconds today: no round to spare.
    for (int i = ratio ? -1 : 0; i < pairs; ++i) {
        double product = 0;
        // Stays 1 in a time case, so that the check for a floor of zero or less lets it through.
        double floor = 1;
        std::string error;
        // In C++ -1 % 2 is -1, so the untimed round runs the floor first, pair 0 the product
        // first, pair 1 the floor first, and so on.
        const bool floorFirst = ratio && i % 2 != 0;
        if (floorFirst) {
            floor = c.floorSide(error);
        }
        if (error.empty()) {
            product = c.product(error);
        }
        if (error.empty() && ratio && !floorFirst) {
            floor = c.floorSide(error);
        }
        // A side may fail by its negative time alone, without a text. A floor of zero must stop
        // here too, as it is divided by below.
        if (!error.empty() || product < 0 || floor <= 0) {
            row.error = error.empty() ? "no time measured" : error;
            return row;
        }
        if (i < 0) {
            continue;
        }
        products.push_back(product * 1e3);
        floors.push_back(floor * 1e3);
        // The ratio is taken within each pair, so the result can differ from the quotient of the
        // two medians shown. Pairs of 10/5, 20/4 and 30/10 give ratios 2, 5 and 3, median 3, while
        // the medians 20 and 5 would give 4.
        ratios.push_back(ratio ? product / floor : product * 1e3);
    }
    row.ran = true;
    row.runs = pairs;
    row.productMs = Quantile(products, 0.5);
    row.floorMs = ratio ? Quantile(floors, 0.5) : 0;
    row.median = Quantile(ratios, 0.5);
    row.low = Quantile(ratios, 0.25);
    row.high = Quantile(ratios, 0.75);
    return row;
}

std::string Number(double value, const char* format)
{
    // Longer text is cut to 63 characters. The format must take exactly one double.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Unit(const Case& c)
{
    return c.kind == Case::Ratio ? "x" : c.kind == Case::Milliseconds ? "ms" : "MB";
}

// Takes eight strings, so numbers go through Number first.
const char* const kRowFormat = "%-44s %11s  %-26s %11s %10s %17s %9s  %s\n";

void PrintHeader()
{
    std::printf(kRowFormat, "case", "median", "against", "its median", "result", "quartiles", "target", "");
}

void PrintRow(const Row& row)
{
    const Case& c = *row.c;
    const std::string target = "<=" + Number(c.limit, "%g") + Unit(c);
    if (!row.ran) {
        std::printf(kRowFormat, c.name.c_str(), "-", c.floor.c_str(), "-", "-", "-", target.c_str(),
                    ("missed (" + (row.error.empty() ? std::string("not run") : row.error) + ")").c_str());
        return;
    }
    const bool ratio = c.kind == Case::Ratio;
    const std::string product = c.kind == Case::Megabytes ? "-" : Number(row.productMs, "%.2fms");
    const std::string floor = ratio ? Number(row.floorMs, "%.2fms") : "-";
    const std::string result = Number(row.median, ratio ? "%.3gx" : c.kind == Case::Milliseconds ? "%.1fms" : "%.1fMB");
    const std::string spread =
        c.kind == Case::Megabytes ? "-" : Number(row.low, "%.3g") + "-" + Number(row.high, "%.3g");
    std::printf(kRowFormat, c.name.c_str(), product.c_str(), c.floor.c_str(), floor.c_str(), result.c_str(),
                spread.c_str(), target.c_str(), row.median <= c.limit ? "met" : "missed");
}

}  // namespace

int RunCases(std::vector<Case>& cases, const RunOptions& options)
{
    std::vector<Row> rows;
    // Built even when the filter is empty; a malformed pattern throws here, before any case has
    // run.
    const std::regex filter(options.filter);
    for (const Case& c : cases) {
        if (!options.filter.empty() && !std::regex_search(c.name, filter)) {
            continue;
        }
        rows.push_back(Measure(c, options.pairs));
        PrintRow(rows.back());
        // Shows each row at once even when the output is buffered, as into a pipe.
        std::fflush(stdout);
    }
    std::printf("\nEach ratio is the median of %d pairs run alternately (quartiles of the pairs' ratios beside it).\n",
                options.pairs);
    PrintHeader();
    int met = 0;
    for (const Row& row : rows) {
        PrintRow(row);
        // A result equal to the limit counts as met; cases the filter left out count neither here
        // nor in the total.
        met += row.ran && row.median <= row.c->limit ? 1 : 0;
    }
    const int total = static_cast<int>(rows.size());
    std::printf("%d of %d targets met\n", met, total);
    if (!options.output.empty()) {
        std::ofstream out(options.output);
        out << "case\tagainst\tmedian_ms\tfloor_median_ms\tresult\tq1\tq3\tlimit\tunit\tmet\n";
        for (const Row& row : rows) {
            // A case that did not run is written with the result -1, its other figures left at 0.
            out << row.c->name << '\t' << row.c->floor << '\t' << row.productMs << '\t' << row.floorMs << '\t'
                << (row.ran ? row.median : -1) << '\t' << row.low << '\t' << row.high << '\t' << row.c->limit << '\t'
                << Unit(*row.c) << '\t' << (row.ran && row.median <= row.c->limit ? "met" : "missed") << '\n';
        }
    }
    return total - met;
}

}  // namespace tvx::bench
