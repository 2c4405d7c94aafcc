#include "app/game_loop.h"

namespace reelfront {

bool GameLoop::step() {
    using std::chrono::steady_clock;
    if (window_.pumpEvents(shell_, wakeAt_ - steady_clock::now())) presenter_.invalidate();
    if (shell_.hasQuit()) return false;

    const auto now = steady_clock::now();
    shell_.game().fireTimers();
    // A picture that waits for a one-shot check should not also wait for the tick.
    if (pacer_.takeTick(now, /*hurried=*/shell_.stage().awaitsOneShot())) shell_.stage().tick();
    const bool drew = presenter_.present(pacer_.blend(now));
    shell_.game().writePendingSave();

    // While things move they are drawn at the display's rate; at rest only the ticks wake the game.
    wakeAt_ = pacer_.nextTickAt(shell_.stage().awaitsOneShot());
    if (drew) wakeAt_ = std::min(wakeAt_, now + window_.framePeriod());
    return drew;
}

}  // namespace reelfront
