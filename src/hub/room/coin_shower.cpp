/*
 * Plays one of three showers, each on its own stretch of a 60-frame timeline, and rests on frame 1
 * between them.
 */
#include "hub/room/coin_shower.h"

#include "hub/room/reel_strip.h"
#include "stage/easing.h"
#include "ui/cash_bar.h"
#include "ui/showers.h"

namespace reelfront {
namespace {

struct Run {
    int first;
    int last;
    Shower shower;
};

constexpr Run kMedium{2, 20, {Treasure::coins, 22, 260, kReelCentre, CashBar::kPurse}};
constexpr Run kLittle{21, 40, {Treasure::coins, 8, 190, kReelCentre, CashBar::kPurse}};
constexpr Run kLot{41, 60, {Treasure::coinsAndNotes, 64, 420, kReelCentre, CashBar::kPurse}};
// start() looks a run up by the index of its ShowerSize, so the order here must match that enum.
constexpr std::array kRuns{kMedium, kLittle, kLot};

}  // namespace

CoinShower::CoinShower(Handler onLanded) : Clip("coins", kLot.last) {
    setLabel("little", kLittle.first, kLittle.last);
    setLabel("lot", kLot.first, kLot.last);
    for (const Run& run : kRuns) {
        // Going back to frame 1 keeps one run from playing on into the next, as frame 20 would
        // into 21.
        onFrame(run.last, [this, onLanded] {
            onLanded();
            gotoAndStop(1);
        });
    }
}

void CoinShower::start(ShowerSize size) {
    gotoAndPlay(kRuns[indexOf(size)].first);
}

void CoinShower::paint(const Painter& painter, Moment moment) const {
    for (const Run& run : kRuns) {
        // All runs are painted each time, so the idle ones rely on paintShower() showing nothing
        // at progress 0 and 1.
        paintShower(painter, run.shower,
                    progress(playhead(moment), static_cast<float>(run.first), static_cast<float>(run.last)));
    }
}

}  // namespace reelfront
