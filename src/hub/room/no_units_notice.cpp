/*
 * Holds a popup on frame 2 and a banner on frame 3 of one timeline, so the two never show
 * together. nounitsCheck() picks between the banner and nothing, and both recruit buttons end in
 * goStoreRecruit().
 */
#include "hub/room/no_units_notice.h"

#include "hub/popups/shared_popups.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kBanner = 3;

}  // namespace

NoUnitsNotice::NoUnitsNotice(Hub& hub) : Popup("noUnits", kBanner), hub_(hub) {
    Node& row = ui::notice(during(2), {"No attack units",
                                       {"popup/no_units", 1.1f},
                                       "You need infantry, tanks, a plane or a nuke before you can attack.",
                                       ui::Mood::alarm});
    ui::button(row, "noBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([this] { close(); });
    ui::button(row, "recruitBtn", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, {}, "Recruit"})
        .onTap([this] { goStoreRecruit(); });

    // The finale owns the screen: a reminder to recruit would stand stale above it.
    Node& banner =
        ui::frame(during(kBanner), "ui/bar", {360, 200}, {680, 112}).moving(ui::popIn).shownWhile([&hub] {
            return !hub.popups().gameover.isOpen();
        });
    ui::picture(banner, "icon/warning", {-280, 0});
    // Wrapped at 320 the text ends at -228 + 320 = 92, clear of the button, whose left edge is at
    // 220 - 98 = 122.
    ui::label(banner, "You have no units to attack with!", theme::bold(28).aligned(Align::left).wrapped(320),
              {-228, 0});
    ui::button(banner, "recruitBtn", {220, 0}, {{196, 80}, ui::Tone::olive, {}, "Recruit"}).onTap([this] {
        goStoreRecruit1();
    });
}

// Sets the frame whatever it was before, so a call while the popup is open on frame 2 takes the
// popup down.
void NoUnitsNotice::nounitsCheck() {
    gotoAndStop(hub_.state().ownsAny(kAttackUnits) ? 1 : kBanner);
}

void NoUnitsNotice::goStoreRecruit() {
    hub_.goRecruiting();
    close();
}

// The banner can be tapped during a spin, hence the check that the popup's button goes without.
void NoUnitsNotice::goStoreRecruit1() {
    if (hub_.run().spinning) return;
    hub_.play(kClick);
    goStoreRecruit();
}

}  // namespace reelfront
