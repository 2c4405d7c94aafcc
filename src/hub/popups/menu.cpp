/*
 * Runs the menu drawer on a timeline of twelve frames: it slides in up to frame 7, stops there,
 * and slides out once play() is called again. slide() turns the playhead into one figure that both
 * the dimming and the drawer's position follow, so the two stay in step. Closing the menu and
 * making a choice both end in play().
 */
#include "hub/popups/menu.h"

#include "build_settings.h"
#include "hub/popups/shared_popups.h"
#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kOpen = 7;
constexpr int kLastFrame = 12;
constexpr Size kPanel{480, 820};
constexpr Point kPanelAt{462, 460};

struct Choice {
    const char* name;
    const char* icon;
    const char* caption;
    Handler action;
};

}  // namespace

Menu::Menu(Hub& hub) : Popup("menu", kLastFrame), hub_(hub) {
    onFrame(kOpen, [this] { stop(); });

    Node& opened = during(2, kLastFrame);
    opened.add<Barrier>(kCanvas).add<Drawing>([this](const Painter& painter, Moment moment) {
        painter.fill(kCanvas, theme::kDim.faded(slide(moment)));
    });
    Node& drawer = opened.add().moving([this](Moment moment) {
        return Pose{.at = {(1 - slide(moment)) * kPanel.width, 0}};
    });
    // Closing counts on the stop at frame 7, where play() starts the way out. On any other frame
    // the close button and the backdrop are switched off.
    const auto isAtRest = [this] { return frame() == kOpen; };
    ui::tapArea(drawer, "menuBackdrop", {360, 1100}, {720, 360})
        .catchStrayTaps()
        .enabledWhile(isAtRest)
        .onTap([this] { play(); });
    Node& panel = ui::panel(drawer, "Menu", kPanelAt, kPanel);
    ui::button(panel, "closeMenuBtn", ui::closeCorner(kPanel), ui::kCloseButton)
        .enabledWhile(isAtRest)
        .onTap([this] { play(); });

    const Choice choices[] = {
        {"settingsBtn", "icon/settings", "Settings", [this] { hub_.popups().mysettings.open(); }},
        {"bonusBtn1", "icon/gift", "Daily bonus", [this] { hub_.popups().dailyBonus.open(); }},
        {"inviteBtn1", "icon/invite", "Invite a friend", [this] { follow(settings::kShareLink); }},
        {"rulesBtn", "icon/rules", "Rules", [this] { hub_.popups().mysettings.showRules(); }},
        {"moreBtn", "icon/more", "More games", [this] { follow(settings::kDeveloperLink); }},
        {"creditsBtn", "icon/credits", "Credits", [this] { hub_.popups().mysettings.showCredits(); }},
    };
    Point at{0, -282};
    for (const Choice& choice : choices) {
        // Choices are open from the start of the slide in, unlike the close button, and shut once
        // the drawer leaves frame 7.
        ui::button(panel, choice.name, at, {{400, 104}, ui::Tone::steel, choice.icon, choice.caption})
            .enabledWhile([this] { return frame() <= kOpen; })
            .onTap([this, action = choice.action] {
                action();
                play();
            });
        at.y += 118;
    }
}

void Menu::openMenu() {
    // The two tests are independent. During the tutorial a tap also moves the lesson on, and it
    // does so even while the reel turns and the drawer stays shut.
    if (!hub_.run().spinning) {
        hub_.play(kClick);
        gotoAndPlay(2);
    }
    if (!hub_.state().tutorialComplete) {
        hub_.play(kClick);
        hub_.tutorialStep();
    }
}

// 0 off screen, 1 fully in.
float Menu::slide(Moment moment) const {
    const float time = playhead(moment);
    // The first term rises over 0 to 7 and the second over 7 to 13. At 7 that gives 1 - 0 = 1,
    // fully in; at 13 it gives 1 - 1 = 0, which shifts the drawer by its whole width of 480.
    return easeOut(progress(time, 0, kOpen)) - easeIn(progress(time, kOpen, kLastFrame + 1));
}

void Menu::follow(const char* link) const {
    if (!hub_.platform().browser.openLink(link)) hub_.platform().log.warn("cannot open the link ", link);
}

void addMenuButton(Node& parent, Hub& hub) {
    ui::button(parent, "menuBtn", {662, 60}, {{88, 88}, ui::Tone::steel, "icon/menu"}).onTap([&hub] {
        hub.popups().menu.openMenu();
    });
}

}  // namespace reelfront
