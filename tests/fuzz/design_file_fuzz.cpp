// design_file_fuzz: any bytes as a design file. Reading never throws and never crashes; a file it
// accepts opens in its window (a file of named inputs alone as those inputs' design), and that window
// saved and read again gives the same controls, and names the inputs and results the window shows.

#include "screens/documents/design_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "design_file_fuzz: %s\n", what);
    std::abort();
}

// Opening a design returns the messages its presses showed; only an internal error is a failure.
bool failedToOpen(const std::vector<screens::Message>& messages) {
    for (const auto& m : messages)
        if (m.title == screens::kInternalErrorTitle)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = screens::readDesignFile(bytes);
    const auto* file = std::get_if<screens::DesignFile>(&read);
    if (!file) {
        if (std::get<std::string>(read).empty())
            fail("a refused file without a reason");
        return 0;
    }
    screens::Session s;
    if (failedToOpen(screens::restoreDesign(s, *file)) || !s.isOpen(file->window))
        fail("a window did not open from an accepted file");
    const screens::WindowState& opened = *s.window(file->window);
    if (!file->hasState) {
        screens::Session typed;
        typed.open(screens::WindowId::designWindow);
        screens::record::designInSession(typed, file->inputs);
        if (!(*typed.window(screens::WindowId::designWindow) == opened))
            fail("a file of inputs opened otherwise than its inputs typed in");
    }
    const auto again = screens::readDesignFile(screens::designFileText(opened, file->header));
    const auto* reread = std::get_if<screens::DesignFile>(&again);
    if (!reread)
        fail("a window saved from an accepted file was refused");
    if (reread->header.plotName != file->header.plotName)
        fail("the plot's name changed on saving");
    if (file->window == screens::WindowId::designWindow &&
        !(reread->inputs == screens::record::readRecord(opened).inputs))
        fail("a saved design names other inputs than its window shows");
    screens::Session t;
    if (failedToOpen(screens::restoreDesign(t, *reread)) || !(*t.window(reread->window) == opened))
        fail("a window saved and opened again differs");
    return 0;
}
