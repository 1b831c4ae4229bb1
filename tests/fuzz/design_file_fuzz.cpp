// design_file_fuzz: any bytes as a design file. Reading never throws and never crashes; a file it
// accepts opens in its window, and that window saved and read again gives the same controls.

#include "screens/framework/design_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "design_file_fuzz: %s\n", what);
    std::abort();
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
    if (!s.restore(*file).empty())
        fail("a window did not open from an accepted file");
    const screens::WindowState& opened = *s.window(file->window);
    const auto again = screens::readDesignFile(screens::designFileText(opened, file->header));
    const auto* reread = std::get_if<screens::DesignFile>(&again);
    if (!reread)
        fail("a window saved from an accepted file was refused");
    screens::Session t;
    if (!t.restore(*reread).empty() || !(*t.window(reread->window) == opened))
        fail("a window saved and opened again differs");
    return 0;
}
