/*
 * Draws two passing signs as clips that show nothing on frame 1 and are started from frame 2.
 * SaveIndicator has one clip for both outcomes, long enough for the failure, and a success leaves
 * it early.
 */
#include "app/indicators.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kSavedFrames = 24;
constexpr int kNotSavedFrames = 120;
constexpr int kResetFrames = 50;

// Falls from 1 to 0 over the last six frames, for a good save from 18 to 24 and for a failed one
// from 114 to 120.
float fadeOut(const Clip& clip, Moment moment, int lastFrame) {
    return 1 -
           progress(clip.playhead(moment), static_cast<float>(lastFrame - 6), static_cast<float>(lastFrame));
}

}  // namespace

SaveIndicator::SaveIndicator() : Clip("saved", kNotSavedFrames) {
    onFrame(kSavedFrames, [this] {
        if (succeeded_) gotoAndStop(1);
    });
}

void SaveIndicator::report(bool succeeded) {
    // The outcome is set first, as the text, the look and the stop at frame 24 depend on it.
    succeeded_ = succeeded;
    gotoAndPlay(2);
}

void SaveIndicator::paint(const Painter& painter, Moment moment) const {
    if (frame() == 1) return;
    // Success is routine, and stays small. Failure must be noticed.
    if (succeeded_) {
        const Painter sign =
            painter.posed({.at = {556, 60}, .opacity = fadeOut(*this, moment, kSavedFrames)});
        sign.picture({"icon/save", 0.5f}, {.at = {0, -18}});
        sign.text(*text(), theme::heading(32), {.at = {0, 20}});
    } else {
        const Painter sign =
            painter.posed({.at = {360, 160}, .opacity = fadeOut(*this, moment, kNotSavedFrames)});
        sign.picture({"ui/button_rust", 1, {300, 88}});
        sign.picture({"icon/warning", 0.85f}, {.at = {-100, -4}});
        sign.text(*text(), theme::heading(46), {.at = {32, -4}});
    }
}

ResetIndicator::ResetIndicator() : Clip("cleared", kResetFrames) {
    Node& sign =
        ui::frame(during(2, kResetFrames), "ui/ribbon", {360, 400}, {500, 88}).moving([this](Moment moment) {
            // popIn() lends its scale alone; the opacity is the fade's.
            return Pose{.scale = ui::popIn(moment).scale, .opacity = fadeOut(*this, moment, kResetFrames)};
        });
    ui::label(sign, "A new war begins", theme::heading(52), {0, -2});
}

}  // namespace reelfront
