// The program's first screen against a minimal ncursesw program that shows the
// same rows (MinimalScreen.cpp), each started on a pseudo-terminal until its
// screen is complete: wall and CPU time over interleaved pairs of starts.
//
// Usage: kalmor_first_screen_bench [PAIRS]         (40 pairs by default)
//        kalmor_first_screen_bench --once program|yardstick
// The second form starts one of them once and prints its figures, for a
// whole-process timer (time(1), hyperfine) run around it. KALMOR_BINARY names
// another build of the program to start in place of this build's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "FirstScreenRun.h"
#include "tests/support/Scenario.h"

namespace {

using kalmor::bench::FirstScreenCost;
using kalmor::bench::timeFirstScreen;

constexpr int warmUpPairs = 3;
const std::string prompt = "APPUYER SUR UNE TOUCHE POUR CONTINUER";

// The program's first screen as the test bench shows it, row by row (UTF-8).
std::vector<std::string> firstScreenRows() {
    kalmor::test::Scenario scenario;
    scenario.expectToStopWaitingForKey().runProgram();
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) rows.push_back(scenario.row(row));
    return rows;
}

struct Commands {
    std::vector<std::string> program, yardstick;
    std::string lastCell;  // the bottom row's last character, drawn last
};

Commands commands() {
    const std::vector<std::string> rows = firstScreenRows();
    const std::string& bottom = rows.back();
    std::size_t last = bottom.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(bottom[last]) & 0xC0) == 0x80) --last;
    const char* other = std::getenv("KALMOR_BINARY");
    Commands result{{other ? other : KALMOR_PROGRAM}, {KALMOR_YARDSTICK}, bottom.substr(last)};
    result.yardstick.insert(result.yardstick.end(), rows.begin(), rows.end());
    return result;
}

struct Spread {
    double median, low, high;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void printRow(const char* label, const std::vector<double>& values, const char* unit) {
    const Spread s = spreadOf(values);
    std::printf("%-28s %8.2f %8.2f %8.2f %s\n", label, s.median, s.low, s.high, unit);
}

int once(const std::string& which) {
    const Commands run = commands();
    if (which != "program" && which != "yardstick") {
        std::fprintf(stderr, "kalmor_first_screen_bench --once program|yardstick\n");
        return 2;
    }
    const FirstScreenCost cost = timeFirstScreen(which == "program" ? run.program : run.yardstick, prompt, run.lastCell);
    std::printf("%s: first screen in %.2f ms, %.2f ms of CPU, %ld minor faults\n", which.c_str(), cost.wallMs,
                cost.cpuMs, cost.minorFaults);
    return 0;
}

int pairs(int count) {
    const Commands run = commands();
    std::vector<double> wall[2], cpu[2], faults[2], wallRatio, cpuRatio;
    for (int pair = -warmUpPairs; pair < count; ++pair) {
        FirstScreenCost cost[2];
        // Each one first in every other pair, so that neither gains by its place.
        const int first = pair % 2 == 0 ? 0 : 1;
        for (const int which : {first, 1 - first})
            cost[which] = timeFirstScreen(which == 0 ? run.program : run.yardstick, prompt, run.lastCell);
        if (pair < 0) continue;
        for (int which = 0; which < 2; ++which) {
            wall[which].push_back(cost[which].wallMs);
            cpu[which].push_back(cost[which].cpuMs);
            faults[which].push_back(static_cast<double>(cost[which].minorFaults));
        }
        wallRatio.push_back(cost[0].wallMs / cost[1].wallMs);
        cpuRatio.push_back(cost[0].cpuMs / cost[1].cpuMs);
    }
    std::printf("First screen on an 80x25 pseudo-terminal (UTF-8, no sixel): %d interleaved pairs after %d not counted\n",
                count, warmUpPairs);
    std::printf("%-28s %8s %8s %8s\n", "", "median", "min", "max");
    printRow("program wall", wall[0], "ms");
    printRow("yardstick wall", wall[1], "ms");
    printRow("program CPU (user+sys)", cpu[0], "ms");
    printRow("yardstick CPU (user+sys)", cpu[1], "ms");
    printRow("program minor faults", faults[0], "");
    printRow("yardstick minor faults", faults[1], "");
    printRow("wall: program/yardstick", wallRatio, "(pair by pair)");
    printRow("CPU: program/yardstick", cpuRatio, "(pair by pair)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 2 && args[0] == "--once") return once(args[1]);
        if (args.size() > 1 || (args.size() == 1 && std::atoi(args[0].c_str()) <= 0)) {
            std::fprintf(stderr, "Usage: kalmor_first_screen_bench [PAIRS] | --once program|yardstick\n");
            return 2;
        }
        return pairs(args.empty() ? 40 : std::atoi(args[0].c_str()));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kalmor_first_screen_bench: %s\n", failure.what());
        return 1;
    }
}
