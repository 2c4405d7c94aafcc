/*
 * Plays the ribbon's growth, stand and exit as one run of frames, with frame 1 as the resting
 * state. Leaving early is a jump ahead to the exit frames.
 */
#include "ui/prize_banner.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kFrames = 44;
constexpr int kLeaving = kFrames - 5;
constexpr float kScale = 1.3f;

}  // namespace

PrizeBanner::PrizeBanner() : Clip("prize", kFrames) {
    Node& ribbon = during(2, kFrames).add<Sprite>(Picture{"ui/ribbon", kScale, {640, 88 * kScale}});
    ribbon.at({theme::kCentre.x, 320}).moving([this](Moment moment) {
        const float time = playhead(moment);
        return Pose{.scale = overshoot(progress(time, 0, 9)) - easeIn(progress(time, kLeaving, kFrames + 1))};
    });
    words_ = &ui::label(ribbon, "", theme::heading(72, theme::kGold).fitted(480), {0, -3});
}

void PrizeBanner::announce(std::string prize) {
    words_->setText(std::move(prize));
    gotoAndPlay(2);
}

float PrizeBanner::standing(Moment moment) const {
    if (frame() == 1) return 0;
    // Rises over frames 2 to 5 and falls from 43 to 45, later than the ribbon starts to shrink at
    // 39.
    const float time = playhead(moment);
    // Whatever it hides comes back only as the ribbon shrinks out of sight.
    return progress(time, 2, 5) - progress(time, kFrames - 1, kFrames + 1);
}

void PrizeBanner::withdraw() {
    // A banner already on its way out is left alone, since a jump back would make it swell again.
    if (playing() && frame() < kLeaving) gotoAndPlay(kLeaving);
}

}  // namespace reelfront
