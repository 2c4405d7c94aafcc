/*
 * Ties SDL's subsystems and the muting of standard error to the lifetime of objects, and asks the
 * system for a data folder and a browser.
 */
#include "platform/sdl/system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/data_folder.h"
#include "platform/disk.h"
#include "platform/sdl/handles.h"

namespace reelfront::sdl {

Subsystem::Subsystem(unsigned flags) : flags_(flags) {
    const QuietProbe quiet;
    // A failure is only recorded, so the owner has to ask started(). SDL counts starts, and a quit
    // without one of its own could stop a subsystem that someone else is using.
    started_ = SDL_InitSubSystem(flags) == 0;
}

Subsystem::~Subsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
}

// The redirection holds for the whole process, other threads included. If standard error cannot be
// duplicated, realError_ is -1 and both constructor and destructor leave it alone.
QuietProbe::QuietProbe() : realError_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (realError_ >= 0 && nowhere.valid()) ::dup2(nowhere.get(), STDERR_FILENO);
}

QuietProbe::~QuietProbe() {
    const Descriptor realError(realError_);
    if (realError.valid()) ::dup2(realError.get(), STDERR_FILENO);
}

std::filesystem::path defaultDataFolder() {
#if defined(__unix__) && !defined(__ANDROID__)
    // SDL would take an empty or relative XDG_DATA_HOME as it stands, and so lose the saved game whenever the
    // game is started from another folder.
    const auto folder = userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder) {
        throw std::runtime_error(
            "cannot find a data folder: neither XDG_DATA_HOME nor HOME names an absolute folder; name one "
            "with --data-dir");
    }
    return *folder / "reelfront";
#else
    const Handle<char, SDL_free> path(
        checked(SDL_GetPrefPath("", "reelfront"), "find a data folder (name one with --data-dir)"));
    // The path copies the characters before the handle frees SDL's string.
    return path.get();
#endif
}

bool SystemBrowser::open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace reelfront::sdl
