// measure_startup RUNS LABEL PROGRAM BARE [BARE ...]
//
// Starts PROGRAM and each BARE in turn, RUNS times each after one warm-up run of each, and prints
// the median wall time from process start to exit and the median peak memory (the child's maximum
// resident set, as /usr/bin/time -f %M reports it) of each, with PROGRAM's ratios to each BARE.
// Every one is expected to exit on its own right after its first window is painted; one that
// fails, or lives longer than 20 s, ends the measurement with status 1.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double wallMs;
    double peakMb;
};

double secondsNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Sample runOnce(const char* path) {
    const double start = secondsNow();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        alarm(20); // kept across exec: a program that never paints is killed
        // The toolkit's notes ("This plugin does not support raise()") would drown the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        execl(path, path, static_cast<char*>(nullptr));
        std::perror(path);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        std::exit(1);
    }
    const double wall = secondsNow() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(
            stderr,
            "measure_startup: %s did not exit cleanly after its first paint (status %d); run it by hand "
            "to see its messages\n",
            path, status);
        std::exit(1);
    }
    return {wall * 1e3, static_cast<double>(usage.ru_maxrss) / 1024.0}; // ru_maxrss is in KiB
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double wallMs, peakMb;
};

Medians mediansOf(const std::vector<Sample>& samples) {
    std::vector<double> wall, peak;
    for (const Sample& s : samples) {
        wall.push_back(s.wallMs);
        peak.push_back(s.peakMb);
    }
    return {median(wall), median(peak)};
}

constexpr double kWallTarget = 1.25, kPeakTarget = 1.30;

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: measure_startup RUNS LABEL PROGRAM BARE [BARE ...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string label = argv[2];
    const std::vector<const char*> programs(argv + 3, argv + argc); // the program first

    for (const char* p : programs) // warm-up: libraries and fonts into the page cache
        runOnce(p);
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int i = 0; i < runs; ++i) // in turn, so all meet the same conditions
        for (std::size_t k = 0; k < programs.size(); ++k)
            samples[k].push_back(runOnce(programs[k]));

    std::vector<Medians> medians;
    for (const auto& s : samples)
        medians.push_back(mediansOf(s));
    const Medians& program = medians[0];
    std::printf("start-up to the first painted window, %s, median of %d runs\n", label.c_str(), runs);
    std::printf("  %-20s %9s %9s   %s\n", "", "wall ms", "peak MB", "program's ratios: wall, peak");
    std::printf("  %-20s %9.1f %9.1f\n", std::filesystem::path(programs[0]).filename().c_str(),
                program.wallMs, program.peakMb);
    for (std::size_t k = 1; k < programs.size(); ++k) {
        const double wall = program.wallMs / medians[k].wallMs, peak = program.peakMb / medians[k].peakMb;
        std::printf("  %-20s %9.1f %9.1f   %9.3f %6.3f%s\n",
                    std::filesystem::path(programs[k]).filename().c_str(), medians[k].wallMs,
                    medians[k].peakMb, wall, peak,
                    wall > kWallTarget || peak > kPeakTarget ? "   over target" : "");
    }
    std::printf("  (targets: wall at most %.2f and peak at most %.2f times the bare window's)\n", kWallTarget,
                kPeakTarget);
    return 0;
}
