/*
 * Runs a line-based session: one Driver is built from the command-line options, then each line of
 * standard input goes to runCommand and its reply to standard output. The session ends with exit
 * code 0 when the shell has quit, the input runs out or the output fails. A std::exception from
 * the options or a command ends it with code 1.
 */
#include <iostream>

#include "platform/process.h"
#include "playtest/commands.h"

namespace {

using namespace reelfront;

constexpr const char* kUsage = "usage: playtest --data-dir DIR [--now EPOCH_MS] [--seed N] [--debug]";

DriverOptions parseOptions(const std::vector<std::string>& words) {
    DriverOptions options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--debug") {
            options.debug = true;
        } else if (words[i] == "--data-dir" && hasValue) {
            options.dataDir = words[++i];
        } else if (words[i] == "--now" && hasValue) {
            options.now = Date(parseMilliseconds(words[++i]));
        } else if (words[i] == "--seed" && hasValue) {
            const std::string& seed = words[++i];
            // A leading minus takes the signed parse, and the cast wraps modulo 2^64: -1 becomes
            // 18446744073709551615.
            options.seed = seed.starts_with('-') ? static_cast<std::uint64_t>(parseNumber<std::int64_t>(seed))
                                                 : parseNumber<std::uint64_t>(seed);
        } else {
            // An option that needs a value but comes last also ends up here.
            throw std::invalid_argument("cannot make sense of " + words[i] + "; " + kUsage);
        }
    }
    if (options.dataDir.empty()) throw std::invalid_argument(kUsage);
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareProcess();
    try {
        Driver driver(parseOptions({argv + 1, argv + argc}));
        // hasQuit is tested before getline, so a quit never blocks waiting for another line.
        for (std::string line; !driver.shell().hasQuit() && std::cout && std::getline(std::cin, line);) {
            std::cout << runCommand(driver, line) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
