/*
 * Reads the arguments from left to right in one pass; a repeated --data-dir replaces the one
 * before.
 */
#include "app/options.h"

#include <stdexcept>
#include <string>

namespace reelfront {

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument != "--data-dir") {
            throw std::invalid_argument("unknown option " + argument + "; try --help");
        } else if (++i < arguments.size() && *arguments[i] != '\0') {
            // The ++i above has stepped on to the folder, which is taken as it stands: in
            // --data-dir --debug the folder is named --debug. An empty argument is refused.
            options.dataDir = arguments[i];
        } else {
            throw std::invalid_argument("--data-dir needs a folder after it; try --help");
        }
    }
    return options;
}

}  // namespace reelfront
