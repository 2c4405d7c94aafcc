/*
 * Parses the options, then prints the help or the version or plays the game. A std::exception from
 * any of these is printed to stderr and gives exit code 1.
 */
#include <iostream>

#include "app/app.h"
#include "build_settings.h"
#include "platform/process.h"

int main(int argc, char* argv[]) {
    using namespace reelfront;
    prepareProcess();
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << kUsage;
        } else if (options.version) {
            std::cout << "reelfront " << settings::kVersion << '\n';
        } else {
            App(options).run();
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "reelfront: " << error.what() << '\n';
        return 1;
    }
}
