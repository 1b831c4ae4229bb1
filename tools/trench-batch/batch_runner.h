#pragma once
// The batch designer: a CSV file of plots in, one result row a plot out (CSV or JSON lines). The file
// is read and written as a stream, one record at a time.

#include <istream>
#include <ostream>
#include <string>

namespace tools::batch {

enum class OutputFormat { Csv, JsonLines };

/// Exit statuses: every plot designed, some plot failed, the file itself cannot be read.
inline constexpr int kAllDesigned = 0;
inline constexpr int kSomePlotFailed = 1;
inline constexpr int kUnreadableFile = 2;

struct BatchOutcome {
    int status = kAllDesigned;
    int plots = 0;
    int failedPlots = 0;
    std::string fileError; // "line N: reason" when the file cannot be read
};

/// Designs every plot of `in`, writing the header and one row a plot to `out`.
BatchOutcome runBatch(std::istream& in, std::ostream& out, OutputFormat format);

/// The input header and one example row: the window's own start texts.
void writeTemplate(std::ostream& out);

} // namespace tools::batch
