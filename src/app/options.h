// The game's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace reelfront {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    bool debug = false;
    bool help = false;
    bool version = false;
};

inline constexpr std::string_view kUsage =
    "Usage: reelfront [options]\n"
    "\n"
    "Spin the reel, build a base, conquer the world. Escape saves and quits.\n"
    "\n"
    "  --data-dir DIR  keep the saved game in DIR\n"
    "  --debug         show the debug log, texts and buttons\n"
    "  --help          print this and exit\n"
    "  --version       print the version and exit\n";

// Throws std::invalid_argument, with a line that says what to do.
Options parseOptions(std::span<const char* const> arguments);

}  // namespace reelfront
