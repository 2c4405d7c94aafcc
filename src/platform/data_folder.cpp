/*
 * Picks the first absolute candidate by looking at its text alone, so the folder returned need not
 * exist yet; creating it is left to the caller.
 */
#include "platform/data_folder.h"

namespace reelfront {

std::optional<std::filesystem::path> userDataFolder(const char* xdgDataHome, const char* home) {
    const auto absolute = [](const char* value) {
        return value && std::filesystem::path(value).is_absolute();
    };
    if (absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome);
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

}  // namespace reelfront
