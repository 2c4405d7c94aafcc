/*
 * Runs the reel as laps of a 31-frame timeline in which every third frame, from 2 to 29, belongs
 * to a symbol. turn() starts it, drawOutcome() picks a result at the end of a lap, and
 * passSymbol() stops at the first match and reports it. stripPose() turns the playhead into the
 * strip's place.
 */
#include "hub/room/reel.h"

#include "stage/easing.h"

namespace reelfront {
namespace {

constexpr int kFirstSymbolFrame = 2;
constexpr int kFramesPerSymbol = 3;
// Holds for a strip of ten symbols: 2 + 9 * 3 = 29. Another length needs new frame numbers.
constexpr int kLastSymbolFrame = 29;
constexpr int kDrawFrame = 31;
constexpr float kCheerTicks = 30;

float placeAt(float frame) {
    const float toLastSymbol = progress(frame, kFirstSymbolFrame, kLastSymbolFrame) * (kStrip.size() - 1);
    // The last two frames roll on to place 10, which shows the same symbol as place 0, so the jump
    // back to frame 2 is not seen.
    return toLastSymbol + progress(frame, kLastSymbolFrame, kDrawFrame);
}

}  // namespace

Reel::Reel(Hub& hub, std::function<void(ReelOutcome)> onStop)
    : Clip("wheel", kDrawFrame),
      hub_(hub),
      onStop_(std::move(onStop)),
      strip_(add<ReelStrip>(hub.state(), [this](Moment moment) { return stripPose(moment); })) {
    int frame = kFirstSymbolFrame;
    for (const ReelOutcome outcome : kStrip) {
        onFrame(frame, [this, outcome] { passSymbol(outcome); });
        frame += kFramesPerSymbol;
    }
    onFrame(kDrawFrame, [this] { drawOutcome(); });
}

void Reel::turn() {
    startedOrStoppedAt_ = age();
    play();
}

void Reel::passSymbol(ReelOutcome current) {
    // Before the first draw got_ is empty and matches nothing, so the first lap runs through.
    if (got_ != current) return;
    stop();
    startedOrStoppedAt_ = age();
    hub_.sounds().stopRoll();
    hub_.play(Sound::rollend);
    // Called last, since stop() would otherwise undo a turn() made by the handler.
    onStop_(current);
}

void Reel::drawOutcome() {
    const Platform& platform = hub_.platform();
    const int randompicker =
        hub_.state().tutorialComplete ? platform.random.pick(kWords<ReelOutcome>.size()) : 1;
    // The pick counts from 1 and the enum from 0.
    got_ = static_cast<ReelOutcome>(randompicker - 1);
    platform.log.debug(randompicker);
    platform.log.debug(wordFor(*got_));
    gotoAndPlay(kFirstSymbolFrame);
}

StripPose Reel::stripPose(Moment moment) const {
    const float place = placeAt(playhead(moment));
    const float time = moment.age - static_cast<float>(startedOrStoppedAt_);
    if (playing()) {
        // The frames run at one speed; the strip lags behind them at first, as a heavy drum would.
        const float lag = time / kFramesPerSymbol * std::pow(1 - progress(time, 0, 10), 3.f);
        return {.place = place - lag, .lights = StripPose::Lights::chasing};
    }
    if (!got_ || time >= kCheerTicks) return {.place = place};

    const bool won = got_ != ReelOutcome::dud;
    return {.place = place + bounceAfterStop(time),
            .swell = won ? 1 + 0.16f * arch(progress(time, 3, 17)) : 1,
            .lights = won ? StripPose::Lights::flashing : StripPose::Lights::off};
}

}  // namespace reelfront
