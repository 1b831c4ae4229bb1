// The batch designer end to end on generated files of plots, beside libcsv's own parse-only pass
// over the same file, and its peak memory on a short and a long file.
// Usage: bench_batch [PLOTS]   (default 1,000,000; the short file has a tenth of them)
// Each pass runs as a child process of this one (bench_batch --pass KIND FILE THREADS), so that its
// wall time, processor time and peak resident set are its own.

#include "tools/trench-batch/batch_runner.h"

#include <csv.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// --- the generated plots -------------------------------------------------------------------------

constexpr const char* kHeader =
    "plot,rainfall_mm,slope_pct,cn2,soil_depth_cm,plot_width_m,plot_length_m,row_spacing_m,"
    "plant_spacing_m,soil,layout,section,percent_trapped,width_cm,top_width_cm,bottom_width_cm,depth_cm,"
    "cost_rs_per_m3,gap_m,trench_length_m\n";

class PlotWriter {
  public:
    explicit PlotWriter(std::uint32_t seed) : rng_(seed) {}

    // One plot row of varied but valid values; about one plot in a thousand is refused by the window
    // (a rainfall that is not a number, or no cost of earthwork).
    void row(std::int64_t number, std::string& out) {
        const bool staggered = pick(2) == 1;
        const bool trapezoidal = pick(2) == 1;
        out += 'P';
        appendInt(out, number);
        out += ',';
        if (pick(2000) == 0)
            out += "12o";
        else
            appendInt(out, between(60, 250));
        out += ',';
        appendTenths(out, between(10, 200));
        out += ',';
        appendInt(out, between(45, 90));
        out += ',';
        appendInt(out, between(40, 150));
        for (int side = 0; side < 2; ++side) {
            out += ',';
            appendInt(out, between(30, 300));
        }
        for (int spacing = 0; spacing < 2; ++spacing) {
            out += ',';
            appendInt(out, between(3, 8));
        }
        out += pick(2) ? ",black" : ",other";
        out += staggered ? ",staggered" : ",continuous";
        out += trapezoidal ? ",trapezoidal," : ",rectangular,";
        appendInt(out, between(30, 100));
        out += ',';
        if (!trapezoidal)
            appendInt(out, between(30, 60));
        out += ',';
        if (trapezoidal)
            appendInt(out, between(50, 70));
        out += ',';
        if (trapezoidal)
            appendInt(out, between(20, 45));
        out += ',';
        appendInt(out, between(30, 60));
        out += ',';
        if (pick(2000) != 0)
            appendInt(out, between(40, 120));
        out += ',';
        if (staggered)
            appendInt(out, between(2, 3));
        out += ',';
        if (staggered)
            appendInt(out, between(2, 3));
        out += '\n';
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    static void appendInt(std::string& out, std::int64_t v) {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    static void appendTenths(std::string& out, int tenths) {
        appendInt(out, tenths / 10);
        out += '.';
        out += static_cast<char>('0' + tenths % 10);
    }

    std::mt19937 rng_;
};

void writePlots(const fs::path& file, std::int64_t plots) {
    std::ofstream out(file, std::ios::binary);
    PlotWriter writer(20261213);
    std::string block = kHeader;
    for (std::int64_t i = 1; i <= plots; ++i) {
        writer.row(i, block);
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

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

struct Measured {
    double wallS = 0;
    double cpuS = 0;
    double peakMb = 0;
};

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

Measured runChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start a pass");
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the pass " + args[2] + " failed");
    return {std::chrono::duration<double>(end - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void printRow(const char* pass, const std::string& threads, std::int64_t plots, double mb,
              const Measured& m) {
    std::printf("| %-22s | %7s | %9lld | %7.2f | %7.2f | %11.0f | %7.1f | %7.1f |\n", pass, threads.c_str(),
                static_cast<long long>(plots), m.wallS, m.cpuS, static_cast<double>(plots) / m.wallS,
                mb / m.wallS, m.peakMb);
}

int bench(std::int64_t plots) {
    const fs::path dir = fs::temp_directory_path() / ("trench-batch-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::int64_t shortPlots = plots / 10;
    const fs::path longFile = dir / "plots-long.csv", shortFile = dir / "plots-short.csv";
    const fs::path output = dir / "results.csv";
    writePlots(longFile, plots);
    writePlots(shortFile, shortPlots);
    const double longMb = static_cast<double>(fs::file_size(longFile)) / 1e6;
    const double shortMb = static_cast<double>(fs::file_size(shortFile)) / 1e6;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    std::printf("Generated %lld plots (%.1f MB) and %lld plots (%.1f MB) in %s; %d cores\n\n",
                static_cast<long long>(plots), longMb, static_cast<long long>(shortPlots), shortMb,
                dir.c_str(), cores);
    const std::string self = "/proc/self/exe";
    auto pass = [&](const char* kind, const fs::path& file, int threads) {
        return runChild({self, "--pass", kind, file.string(), std::to_string(threads), output.string()});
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
        const std::int64_t plots = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
        if (plots < 10) {
            std::cerr << "usage: bench_batch [PLOTS] (at least 10)\n";
            return 2;
        }
        return bench(plots);
    } catch (const std::exception& e) {
        std::cerr << "bench_batch: " << e.what() << '\n';
        return 1;
    }
}
