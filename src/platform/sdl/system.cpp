#include "platform/sdl/system.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/disk.h"
#include "platform/sdl/handles.h"

namespace reelfront::sdl {

Subsystem::Subsystem(unsigned flags) : flags_(flags) {
    const QuietProbe quiet;
    started_ = SDL_InitSubSystem(flags) == 0;
}

Subsystem::~Subsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
}

QuietProbe::QuietProbe() : realError_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (realError_ >= 0 && nowhere.valid()) ::dup2(nowhere.get(), STDERR_FILENO);
}

QuietProbe::~QuietProbe() {
    const Descriptor realError(realError_);
    if (realError.valid()) ::dup2(realError.get(), STDERR_FILENO);
}

std::filesystem::path defaultDataFolder() {
    const Handle<char, SDL_free> path(
        checked(SDL_GetPrefPath("", "reelfront"), "find a data folder (name one with --data-dir)"));
    return path.get();
}

bool SystemBrowser::open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace reelfront::sdl
