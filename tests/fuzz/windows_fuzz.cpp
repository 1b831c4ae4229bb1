// windows_fuzz: the bytes choose a sequence of user actions on the windows (open, close, type,
// press; see tests/support/random_actions.h), and every action must keep the rules checked there:
// no "nan" or "inf" on screen, a refused press changes nothing and says "INVALID INPUT" once, a
// press on a control not on screen changes nothing, windows open and close only when asked.
//
// A broken rule prints the sequence as a trench-script scenario and aborts. With
// TRENCH_FUZZ_SCRIPT=1 in the environment every input prints its scenario as it runs, so a crash
// input replays as a script: TRENCH_FUZZ_SCRIPT=1 ./windows_fuzz crash-…
//
// With TRENCH_FUZZ_PRESSED=1 every input prints the controls whose press went through, one
// "pressed Window.Control" line each, to check which tools a corpus reaches:
//   TRENCH_FUZZ_PRESSED=1 ./windows_fuzz -runs=0 CORPUS 2>&1 | grep ^pressed | sort | uniq -c
//
// At a normal exit it prints how many inputs ran and how many actions they took, the measure of a
// campaign (an input is a whole sequence of actions, from none to kMaxSteps).

#include "tests/support/random_actions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// Enough for long sequences, short enough to keep thousands of runs a second.
constexpr std::size_t kMaxSteps = 200;

struct Counts {
    std::size_t inputs = 0, actions = 0;
};

Counts& counts() {
    static Counts c;
    return c;
}

void printCounts() {
    std::fprintf(stderr, "windows_fuzz: %zu actions in %zu inputs\n", counts().actions, counts().inputs);
}

// Also every 100,000 inputs, so that a campaign stopped by a signal still leaves its count behind.
void count(const support::RunReport& report) {
    if (counts().inputs++ == 0)
        std::atexit(printCounts);
    counts().actions += report.script.size();
    if (counts().inputs % 100'000 == 0)
        printCounts();
}

void printPressed(const support::RunReport& report) {
    static const bool wanted = std::getenv("TRENCH_FUZZ_PRESSED") != nullptr;
    if (wanted)
        for (const std::string& control : report.carriedOut)
            std::fprintf(stderr, "pressed %s\n", control.c_str());
}

bool printEveryScript() {
    static const bool wanted = std::getenv("TRENCH_FUZZ_SCRIPT") != nullptr;
    return wanted;
}

// Runs the steps one by one so that, when asked, each line is out before the step can crash.
support::RunReport run(support::Chooser& choices) {
    screens::Session session;
    if (!printEveryScript())
        return support::runSteps(choices, kMaxSteps, session);
    support::RunReport all;
    for (std::size_t n = 0; n < kMaxSteps; ++n) {
        support::RunReport one = support::runSteps(choices, 1, session);
        if (one.script.empty())
            break;
        std::fprintf(stderr, "%s\n", one.script.front().c_str());
        all.script.push_back(one.script.front());
        if (one.broken) {
            all.broken = one.broken;
            break;
        }
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::ByteChooser choices(std::span<const std::uint8_t>(data, size));
    const support::RunReport report = run(choices);
    count(report);
    printPressed(report);
    if (report.broken) {
        std::fprintf(stderr, "windows_fuzz: step %zu broke a rule: %s\nScenario:\n%s", report.script.size(),
                     report.broken->c_str(), report.scriptText().c_str());
        std::abort();
    }
    return 0;
}
