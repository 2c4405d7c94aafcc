/*
 * Acts out loading and playing a video with two clips that rest on frame 1 and start from frame 2;
 * the script on the last frame of each reports to the listener. The reports go straight through
 * listener_, so setListener() must come first.
 */
#include "app/house_ads.h"

#include <algorithm>

#include "app/trailer.h"
#include "stage/frame_pacer.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kLoadingFrames = 20;
constexpr int kVideoEnd = 2 + kTrailerTicks;

}  // namespace

HouseAds::HouseAds() : loading_(add<Clip>("", kLoadingFrames)), video_(add<Clip>("video", kVideoEnd)) {
    loading_.onFrame(kLoadingFrames, [this] { finishLoading(); });
    video_.onFrame(kVideoEnd, [this] { finishVideo(true); });

    Node& screen = video_.during(2, kVideoEnd).add<Barrier>(kCanvas);
    screen.add<Drawing>([this](const Painter& painter, Moment moment) {
        paintTrailer(painter, video_.playhead(moment) - 2);
        // Rounds up: with n ticks to go it gives (n - 1) / kTicksPerSecond + 1, so the last second
        // reads 1, not 0.
        const int secondsLeft = (kVideoEnd - video_.frame() - 1) / FramePacer::kTicksPerSecond + 1;
        painter.picture({"ui/well", 1, {290, 72}}, {.at = {165, 60}});
        painter.text("Reward in " + std::to_string(secondsLeft), theme::bold(34), {.at = {165, 60}});
    });
    ui::button(screen, "closeVideoBtn", {660, 60}, ui::kCloseButton).onTap([this] { finishVideo(false); });
}

void HouseAds::loadVideo(const std::string& unit) {
    loadWillFail_ = supply_ == Supply::fails || std::ranges::find(units_, unit) == units_.end();
    loading_.gotoAndPlay(2);
}

void HouseAds::showVideo() {
    loaded_ = false;
    video_.gotoAndPlay(2);
}

void HouseAds::finishLoading() {
    loading_.gotoAndStop(1);
    // Set before the call, because the listener may ask videoReady() and start the video from
    // inside onVideoEvent(), as Rewards does.
    loaded_ = !loadWillFail_;
    if (loaded_) {
        listener_->onVideoEvent();
    } else {
        listener_->onVideoFailedEvent();
    }
}

void HouseAds::finishVideo(bool watched) {
    video_.gotoAndStop(1);
    if (watched) listener_->onRewarded();
    listener_->onVideoClosedEvent();
}

}  // namespace reelfront
