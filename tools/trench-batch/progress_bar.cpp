/*
 * Draws a one-line progress bar on a terminal. update takes each report, due decides from the
 * clock and the input size whether a line is shown now, and draw writes it after a carriage
 * return, padding over any longer earlier text. lastDrawn_ serves both as the redraw timer and as
 * the mark that the bar has appeared; only then does the finished report redraw and end the line.
 */
#include "tools/trench-batch/progress_bar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace tools::batch {

ProgressBar::Clock ProgressBar::steadyClock() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

ProgressBar::ProgressBar(std::ostream& terminal, std::optional<std::uint64_t> fileBytes, Clock clock)
    : terminal_(terminal), fileBytes_(fileBytes), clock_(std::move(clock)), start_(clock_()) {}

void ProgressBar::update(const BatchProgress& p) {
    const double now = clock_();
    // A run that finishes before the bar ever appeared writes nothing, so a short run leaves the
    // terminal untouched.
    if (p.finished) {
        if (lastDrawn_) {
            draw(p, now);
            terminal_ << '\n' << std::flush;
        }
        return;
    }
    if (due(p, now))
        draw(p, now);
}

// Shown for a large file, or for any input after a while; then redrawn a few times a second.
bool ProgressBar::due(const BatchProgress& p, double now) {
    if (lastDrawn_)
        return now - *lastDrawn_ >= kRedrawEverySeconds;
    const bool largeFile = fileBytes_ && *fileBytes_ > kLargeFileBytes;
    // No line is shown before the first plot is written, whatever the size or time.
    return (largeFile || now - start_ >= kShowAfterSeconds) && p.plotsWritten > 0;
}

void ProgressBar::draw(const BatchProgress& p, double now) {
    // The floor keeps the rate finite when the clock has not moved since construction.
    const double elapsed = std::max(now - start_, 1e-9);
    char line[128];
    int n = std::snprintf(line, sizeof line, "%lld plots", static_cast<long long>(p.plotsWritten));
    if (fileBytes_ && *fileBytes_ > 0) {
        const double share =
            std::min(1.0, static_cast<double>(p.bytesRead) / static_cast<double>(*fileBytes_));
        n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), ", %3.0f%% of the file",
                           100.0 * share);
    }
    std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), ", %.0f plots/s",
                  static_cast<double>(p.plotsWritten) / elapsed);
    std::string text = line;
    // Blanks over the tail of a longer line drawn before.
    const std::size_t width = text.size();
    // Example: a 40-character line drawn after a 43-character one gets 3 blanks, so no stale tail
    // remains.
    text.append(lastWidth_ > width ? lastWidth_ - width : 0, ' ');
    lastWidth_ = width;
    terminal_ << '\r' << text << std::flush;
    lastDrawn_ = now;
}

} // namespace tools::batch
