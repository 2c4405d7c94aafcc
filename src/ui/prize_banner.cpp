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

void PrizeBanner::withdraw() {
    if (playing() && frame() < kLeaving) gotoAndPlay(kLeaving);
}

}  // namespace reelfront
