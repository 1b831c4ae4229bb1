// The batch designer end to end on generated files of plots, beside libcsv's own parse-only pass
// over the same file, and its peak memory on a short and a long file.
// Usage: bench_batch [PLOTS]   (default 1,000,000; the short file has a tenth of them)
//        bench_batch --write FILE PLOTS   writes the generated file alone, to run programs on it
// Each pass runs as a child process of this one (bench_batch --pass KIND FILE THREADS), so that its
// wall time, processor time and peak resident set are its own.

#include "bench/child_run.h"
#include "bench/plot_generator.h"
#include "tools/trench-batch/batch_runner.h"

#include <csv.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// --- the passes, each in a child ---------------------------------------------------------------------

struct Counts {
    std::int64_t records = 0;
};

void noField(void*, std::size_t, void*) {}
void countRecord(int, void* counts) {
    ++static_cast<Counts*>(counts)->records;
}

// libcsv alone, with the batch designer's options, in blocks of 1 MiB: its own throughput.
int parseOnly(const char* file) {
    std::FILE* in = std::fopen(file, "rb");
    if (!in)
        return 2;
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    Counts counts;
    std::vector<char> block(1 << 20);
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0)
        if (csv_parse(&parser, block.data(), got, noField, countRecord, &counts) != got)
            return 2;
    csv_fini(&parser, noField, countRecord, &counts);
    csv_free(&parser);
    std::fclose(in);
    std::printf("%lld records\n", static_cast<long long>(counts.records));
    return 0;
}

int design(const char* file, int threads, const char* output) {
    std::ifstream in(file, std::ios::binary);
    std::ofstream out(output, std::ios::binary);
    const auto outcome = tools::batch::runBatch(in, out, {tools::batch::OutputFormat::Csv, threads, {}});
    std::printf("%lld plots, %lld refused, status %d %s\n", static_cast<long long>(outcome.plots),
                static_cast<long long>(outcome.failedPlots), outcome.status, outcome.fileError.c_str());
    return outcome.status == tools::batch::kUnreadableFile ? 2 : 0;
}

using bench::Measured;
using bench::runChild;

void printRow(const char* pass, const std::string& threads, std::int64_t plots, double mb,
              const Measured& m) {
    std::printf("| %-22s | %7s | %9lld | %7.2f | %7.2f | %11.0f | %7.1f | %7.1f |\n", pass, threads.c_str(),
                static_cast<long long>(plots), m.wallS, m.cpuS, static_cast<double>(plots) / m.wallS,
                mb / m.wallS, m.peakMb);
}

// A plot on one thread against the runoff estimate and the continuous design together, as the
// actions benchmark measured them just before in the same run of bench/run, which hands them over in
// BENCH_CORE_US ("WALL CPU", microseconds).
void printPlotAgainstCore(const Measured& oneThread, std::int64_t plots) {
    const char* given = std::getenv("BENCH_CORE_US");
    double coreWall = 0, coreCpu = 0;
    if (!given || std::sscanf(given, "%lf %lf", &coreWall, &coreCpu) != 2 || coreWall <= 0 || coreCpu <= 0)
        return;
    const double wall = oneThread.wallS / static_cast<double>(plots) * 1e6;
    const double cpu = oneThread.cpuS / static_cast<double>(plots) * 1e6;
    std::printf(
        "A plot on one thread (read, designed, written): %.3f us wall, %.3f us processor; against the "
        "runoff estimate and continuous design (%.3f us wall, %.3f us processor): %.3f wall, %.3f "
        "processor (target 1.5)\n",
        wall, cpu, coreWall, coreCpu, wall / coreWall, cpu / coreCpu);
}

int benchAll(std::int64_t plots) {
    const fs::path dir = fs::temp_directory_path() / ("trench-batch-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::int64_t shortPlots = plots / 10;
    const fs::path longFile = dir / "plots-long.csv", shortFile = dir / "plots-short.csv";
    const fs::path output = dir / "results.csv";
    bench::writePlots(longFile.string(), plots);
    bench::writePlots(shortFile.string(), shortPlots);
    const double longMb = static_cast<double>(fs::file_size(longFile)) / 1e6;
    const double shortMb = static_cast<double>(fs::file_size(shortFile)) / 1e6;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    std::printf("Generated %lld plots (%.1f MB) and %lld plots (%.1f MB) in %s; %d cores\n\n",
                static_cast<long long>(plots), longMb, static_cast<long long>(shortPlots), shortMb,
                dir.c_str(), cores);
    const std::string self = "/proc/self/exe";
    auto pass = [&](const char* kind, const fs::path& file, int threads) {
        return runChild(self,
                        {self, "--pass", kind, file.string(), std::to_string(threads), output.string()});
    };
    const Measured parse = pass("parse", longFile, 1);
    const Measured one = pass("design", longFile, 1);
    const Measured all = pass("design", longFile, cores);
    const Measured shortAll = pass("design", shortFile, cores);

    std::printf("\n| pass                   | threads |     plots |  wall s |   cpu s |     plots/s |    "
                "MB/s | peak MB |\n");
    std::printf("|------------------------|---------|-----------|---------|---------|-------------|---------|"
                "---------|\n");
    printRow("libcsv parse only", "1", plots, longMb, parse);
    printRow("trench-batch design", "1", plots, longMb, one);
    printRow("trench-batch design", std::to_string(cores), plots, longMb, all);
    printRow("trench-batch design", std::to_string(cores), shortPlots, shortMb, shortAll);

    // On a machine shared with other work the wall times stretch; the processor times show the
    // same comparison without the waiting.
    const double ratio = parse.wallS / std::min(one.wallS, all.wallS);
    std::printf("\nDesign throughput / parse-only throughput, wall time: %.4f (target 0.5%s)\n", ratio,
                ratio >= 0.5 ? "" : ", under target");
    std::printf("The same in processor time, one thread: %.4f\n", parse.cpuS / one.cpuS);
    std::printf("Peak memory, %lld plots against %lld plots: %.1f MB against %.1f MB, ratio %.2f\n",
                static_cast<long long>(plots), static_cast<long long>(shortPlots), all.peakMb,
                shortAll.peakMb, all.peakMb / shortAll.peakMb);
    printPlotAgainstCore(one, plots);
    fs::remove_all(dir);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 6 && std::string(argv[1]) == "--pass") {
            const std::string kind = argv[2];
            if (kind == "parse")
                return parseOnly(argv[3]);
            return design(argv[3], std::atoi(argv[4]), argv[5]);
        }
        if (argc == 4 && std::string(argv[1]) == "--write") {
            bench::writePlots(argv[2], std::atoll(argv[3]));
            return 0;
        }
        const std::int64_t plots = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
        if (plots < 10) {
            std::cerr << "usage: bench_batch [PLOTS] (at least 10), or bench_batch --write FILE PLOTS\n";
            return 2;
        }
        return benchAll(plots);
    } catch (const std::exception& e) {
        std::cerr << "bench_batch: " << e.what() << '\n';
        return 1;
    }
}
