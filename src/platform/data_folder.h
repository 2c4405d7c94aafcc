// Where a desktop keeps an application's own data, so that the saved game is found wherever the game is
// started from.
#pragma once

#include <filesystem>
#include <optional>

namespace reelfront {

// The folder for user data by the XDG rule: XDG_DATA_HOME where it names an absolute folder, else
// HOME/.local/share where HOME does. An empty or relative value counts as unset, since it would follow the
// folder the game was started from. Nothing if neither names an absolute folder. Either may be null.
std::optional<std::filesystem::path> userDataFolder(const char* xdgDataHome, const char* home);

}  // namespace reelfront
