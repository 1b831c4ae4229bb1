#pragma once
// The progress of a long batch on a terminal: plots done, the share of the file read when its size
// is known, and the rate, redrawn in place on one line a few times a second.

#include "tools/trench-batch/batch_runner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace tools::batch {

class ProgressBar {
  public:
    /// Seconds since some fixed moment.
    using Clock = std::function<double()>;

    /// A file of more than this many bytes shows the bar from the start...
    static constexpr std::uint64_t kLargeFileBytes = 1'000'000;
    /// ...any other input once it has taken this long.
    static constexpr double kShowAfterSeconds = 2.0;
    /// The line is redrawn at most this often.
    static constexpr double kRedrawEverySeconds = 0.25;

    /// `fileBytes` is the size of the input when it is known (a file, not a pipe).
    ProgressBar(std::ostream& terminal, std::optional<std::uint64_t> fileBytes, Clock clock = steadyClock());

    /// Takes a report of the run; the last one (`finished`) ends the line when the bar was shown.
    void update(const BatchProgress& progress);

    static Clock steadyClock();

  private:
    bool due(const BatchProgress& p, double now);
    void draw(const BatchProgress& p, double now);

    std::ostream& terminal_;
    std::optional<std::uint64_t> fileBytes_;
    Clock clock_;
    double start_;
    std::optional<double> lastDrawn_;
    std::size_t lastWidth_ = 0;
};

} // namespace tools::batch
