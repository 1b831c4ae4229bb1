#pragma once
// The benchmarks' generated plots: varied random but valid plots of all four trench types, about one
// in a thousand refused by the window (a rainfall "12o", or a staggered plot without a cost). The
// same seed gives the same file, so two builds can be run on the very same plots.

#include <charconv>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace bench {

inline constexpr const char* kHeader =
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

/// The header and `plots` generated plots, appended to `out` a block at a time through `flush`.
template <class Flush> void generatePlots(std::int64_t plots, Flush flush) {
    PlotWriter writer(20261213);
    std::string block = kHeader;
    for (std::int64_t i = 1; i <= plots; ++i) {
        writer.row(i, block);
        if (block.size() > (1 << 20)) {
            flush(block);
            block.clear();
        }
    }
    flush(block);
}

/// The generated plots as one text, for a file held in memory.
inline std::string generatedPlots(std::int64_t plots) {
    std::string all;
    generatePlots(plots, [&](const std::string& block) { all += block; });
    return all;
}

inline void writePlots(const std::string& file, std::int64_t plots) {
    std::ofstream out(file, std::ios::binary);
    generatePlots(plots, [&](const std::string& block) { out << block; });
    if (!out.flush())
        throw std::runtime_error("cannot write " + file);
}

} // namespace bench
