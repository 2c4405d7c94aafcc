#include "platform/process.h"

#include <csignal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace reelfront {

void prepareProcess() {
    // SDL turns these two into a quit event only if it finds them untouched, and a shell starts background
    // jobs with SIGINT ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Closing the terminal is one more way to quit, unless the game was started with nohup.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // A file size limit or a closed pipe should fail the write, not kill the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

#if defined(__GLIBC__)
    // Left alone, glibc learns to keep freed pictures in its heaps, and the process never shrinks again.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace reelfront
