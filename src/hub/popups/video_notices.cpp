/*
 * Adds two popups to a store, one for a video that is loading and one for a video that cannot be
 * had, and switches from the first to the second.
 */
#include "hub/popups/video_notices.h"

#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kNoVideoFrames = 60;

}  // namespace

VideoNotices::VideoNotices(Node& store)
    : adsLoading(store.add<Popup>("adsLoading")), noVideo(store.add<Popup>("noVideo", kNoVideoFrames)) {
    Node& loading = adsLoading.during(2);
    ui::backdrop(loading);
    Node& plate = ui::frame(loading, "ui/bar", theme::kCentre, {380, 230}).moving(ui::popIn);
    // Turned by age and not by a playhead, so it needs no running timeline; at 18 per tick, 360 is
    // reached after 20.
    ui::picture(plate, "ui/spinner", {0, -34}).moving([](Moment moment) {
        return Pose{.turn = moment.age * 18};
    });
    ui::label(plate, "Loading video", theme::heading(44), {0, 60});

    // The same plate over the same dim as the loading notice that it follows.
    Node& failed = noVideo.during(2, kNoVideoFrames);
    ui::backdrop(failed);
    Node& toast = ui::frame(failed, "ui/bar", theme::kCentre, {620, 190}).moving(ui::popIn);
    ui::picture(toast, "icon/warning", {-220, 0}, 1.2f);
    ui::label(toast, "No video is available.\nPlease try again later.", theme::bold(32).aligned(Align::left),
              {-150, 0});
}

void VideoNotices::reportNoVideo() {
    noVideo.gotoAndPlay(2);
    adsLoading.close();
}

}  // namespace reelfront
