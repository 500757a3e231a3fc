// Times `kalmor-calc report` of one design (SEPT4.KLR on an A4 PDF) as a whole
// process against its yardstick, a minimal pango/cairo program writing an A4
// PDF page of a few lines of text (MinimalPdf.cpp). The two run in turn, A B A
// B ..., after a warm-up, so that the machine's drift touches both alike; it
// prints for each the shortest, median and longest wall and processor times
// with the spread of the runs, then the ratio pair by pair (its median and
// range). Another kalmor-calc may be named after the number of runs (another
// build, to compare). A figure to read, not a test.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Times {
    double wall, cpu;  // ms
};

// One run of a program, its standard output and error thrown away; exits the
// benchmark when it fails, since a failed run times nothing worth reading.
Times run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {wall, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The standard deviation of the runs over their mean.
double spread(const std::vector<double>& values) {
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    double squares = 0;
    for (const double v : values) squares += (v - mean) * (v - mean);
    return values.size() < 2 ? 0 : std::sqrt(squares / (values.size() - 1)) / mean;
}

void printRow(const char* name, const std::vector<double>& values, const char* unit) {
    std::printf("  %-28s %8.2f %8.2f %8.2f %s  spread %4.1f %%\n", name,
                *std::min_element(values.begin(), values.end()), median(values),
                *std::max_element(values.begin(), values.end()), unit, 100 * spread(values));
}

std::vector<double> ratios(const std::vector<Times>& a, const std::vector<Times>& b, double Times::*figure) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i) r.push_back(a[i].*figure / b[i].*figure);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (runs < 1 || argc > 3) {
        std::fprintf(stderr, "usage: %s [RUNS [KALMOR-CALC]]\n", argv[0]);
        return 2;
    }
    const std::string calc = argc > 2 ? argv[2] : KALMOR_CALC_BINARY;
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("kalmor-report-bench-" + std::to_string(getpid()));
    std::filesystem::create_directory(directory);
    const std::vector<std::string> report{calc, "report", KALMOR_FIXTURES "/SEPT4.KLR", "-o",
                                          (directory / "fiche.pdf").string()};
    const std::vector<std::string> yardstick{KALMOR_MINIMAL_PDF_BINARY, (directory / "page.pdf").string()};
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        run(report);
        run(yardstick);
    }
    std::vector<Times> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(run(report));
        b.push_back(run(yardstick));
    }
    std::filesystem::remove_all(directory);

    const auto figures = [](const std::vector<Times>& times, double Times::*figure) {
        std::vector<double> values;
        for (const Times& t : times) values.push_back(t.*figure);
        return values;
    };
    std::printf("%s report SEPT4.KLR -o fiche.pdf (A) against a minimal pango/cairo A4 PDF (B),\n"
                "%d runs each in turn after 2 of each to warm up; min, median, max:\n", calc.c_str(), runs);
    for (const auto& [title, figure] : {std::pair{"wall", &Times::wall}, std::pair{"processor", &Times::cpu}}) {
        std::printf("%s time\n", title);
        printRow("A kalmor-calc report", figures(a, figure), "ms");
        printRow("B minimal pango/cairo PDF", figures(b, figure), "ms");
        printRow("A / B pair by pair", ratios(a, b, figure), "  ");
    }
    return 0;
}
