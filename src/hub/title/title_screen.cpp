#include "hub/title/title_screen.h"

#include "hub/popups/daily_bonus.h"
#include "hub/popups/shared_popups.h"
#include "hub/title/news_raids.h"
#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {

namespace {

// The backdrop comes in overlapping bands, so that the picture workers paint it side by side at launch.
// tools/title/cut_title.py reads this table to cut them from tools/title/scene.svg.
struct SceneBand {
    const char* art;
    float top;
    float height;
};
constexpr SceneBand kSceneBands[] = {{"title/scene_1", 0, 330},
                                     {"title/scene_2", 320, 330},
                                     {"title/scene_3", 640, 330},
                                     {"title/scene_4", 960, 320}};

}  // namespace

TitleScreen::TitleScreen(Hub& hub, std::function<bool()> loaded) : hub_(hub) {
    for (const SceneBand& band : kSceneBands)
        ui::picture(scenery_, band.art, {theme::kCentre.x, band.top + band.height / 2});
    ui::picture(scenery_, "title/logo", {360, 250}).moving([](Moment moment) {
        return Pose{.at = {0, mix(-70, 0, overshoot(progress(moment.age, 0, 16)))}};
    });
    ui::button(scenery_, "startbtn", {360, 1140}, {{400, 124}, ui::Tone::gold, {}, "Start"})
        .onTap([this, loaded = std::move(loaded)] {
            if (loaded()) goCom();
        });
    ui::label(scenery_, "Spin. Build. Conquer the world.", theme::bold(28), {360, 1238});
}

void TitleScreen::goCom() {
    hub_.play(kClick);
    // Even a new player passes through the command room: it starts the spin clock and opens the tutorial.
    hub_.goTo(ScreenId::comroom);
    if (!hub_.state().tutorialComplete) {
        hub_.clearGame();
        hub_.goTo(ScreenId::base);
    }
    offerDailyBonus();
    for (const ClockId id : {ClockId::bonus, ClockId::news}) {
        hub_.platform().log.debug("timeDifference4", wordFor(id), ": ",
                                  hub_.state().clocks[id].timeDifference);
    }
    runNewsRaids();
}

void TitleScreen::offerDailyBonus() {
    GameState& state = hub_.state();
    state.dailyBonusAvailable = bonusIsDue(state);
    if (!state.dailyBonusAvailable) return;
    hub_.popups().dailyBonus.open();
    hub_.play(Sound::bonus);
}

void TitleScreen::runNewsRaids() {
    GameState& state = hub_.state();
    for (int raids = raidsDue(state); raids > 0 && raidHomeBase(state); --raids) {
        hub_.popups().newspaper.reportRaid();
        state.clocks[ClockId::news].restart(hub_.platform().clock);
        hub_.saveGame();
    }
}

}  // namespace reelfront
