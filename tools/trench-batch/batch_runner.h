#pragma once
// The batch designer: a CSV file of plots in, one result row a plot out (CSV or JSON lines). The file
// is read and written as a stream, a bounded number of plots in flight at a time, so memory stays
// the same however long the file is. Columns it does not know are carried through to the output.

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace tools::batch {

class DesignFolder;

enum class OutputFormat { Csv, JsonLines };

/// Exit statuses: every plot designed, some plot failed, the file itself cannot be read.
inline constexpr int kAllDesigned = 0;
inline constexpr int kSomePlotFailed = 1;
inline constexpr int kUnreadableFile = 2;

struct BatchOutcome {
    int status = kAllDesigned;
    std::int64_t plots = 0;
    std::int64_t failedPlots = 0;
    std::string fileError;     // "line N: reason" when the file cannot be read
    bool outputFailed = false; // the results could not be written: the run stopped there
    std::string fault;         // what a fault of the program that stopped the run said
    std::string designsError;  // "NAME.trench: reason" when a design file could not be written
};

/// How far a run has come: plots written out, and bytes of the input read.
struct BatchProgress {
    std::int64_t plotsWritten = 0;
    std::uint64_t bytesRead = 0;
    bool finished = false; // the last report of the run
};

struct BatchOptions {
    OutputFormat format = OutputFormat::Csv;
    /// Threads that design plots; 0 takes one a core. With 1 the plots are designed on the calling
    /// thread. The output is in the order of the input whatever the count.
    int threads = 0;
    /// Told now and then how far the run has come, on the calling thread; may be empty.
    std::function<void(const BatchProgress&)> progress;
    /// What separates the cells of the input, and of the CSV output.
    char separator = ',';
    /// Every column of the input is repeated in the output, after the plot, so that a result row
    /// tells what it was designed from. Without it only the columns the batch does not know are.
    bool withInputs = false;
    /// Where each plot's design file goes (--designs), or nowhere. A design file that cannot be
    /// written stops the run with status 2.
    DesignFolder* designs = nullptr;
};

/// Designs every plot of `in`, writing the header and one row a plot to `out`. The run stops at the
/// first fault of the file, of writing to `out`, or of the program itself (then status 2); nothing
/// is thrown.
BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options);
inline BatchOutcome runBatch(std::istream& in, std::ostream& out, OutputFormat format) {
    return runBatch(in, out, BatchOptions{format, 1, {}});
}

/// The input header and one example row: the window's own start texts.
void writeTemplate(std::ostream& out, char separator = ',');

} // namespace tools::batch
