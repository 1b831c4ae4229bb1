// trench-script [FILE ...]: runs scenario files (or standard input) against the windows.

#include "tools/trench-script/script_runner.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2)
        return tools::runScript(std::cin, std::cout);
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i]);
        if (!file) {
            std::cerr << "trench-script: cannot read " << argv[i] << '\n';
            status = 1;
            continue;
        }
        status |= tools::runScript(file, std::cout);
    }
    return status;
}
