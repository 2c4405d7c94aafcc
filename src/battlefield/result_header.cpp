/*
 * Drives the panel through its frames: choosing, fighting, then a frame for each result. Arriving
 * on a result frame runs showResult, which writes the news and puts the conquest check off to the
 * next tick. The ways back to the command room first run that check if it is still waiting.
 * announceBattle has to come before turnTo, since the banner's place and the news of a defeat use
 * what it stored.
 */
#include "battlefield/result_header.h"

#include <algorithm>

#include "battles/damage.h"
#include "stage/easing.h"
#include "ui/compound.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kChoosing = 1;
constexpr int kFighting = 2;
constexpr int kFirstResult = 3;
// The frame of the last label: 14 labels starting at 3 end at 16. A new label moves this on, and
// the defeat must stay last, because the victory page spans the frames from kFirstResult up to the
// one before it.
constexpr int kDefeat = 16;

// From kFirstResult on.
constexpr std::array kResultLabels{"guns",       "infantry", "airport",    "plane",      "aaguns",
                                   "warfactory", "barracks", "powerplant", "techcenter", "tanks",
                                   "mine",       "silo",     "base",       "defeat"};
// The tutorial attacks the tanks, so their page is the tutorial's.
constexpr std::string_view kTutorialResult = "tanks";

constexpr bool hasPage(std::string_view label) {
    return std::ranges::any_of(kResultLabels, [label](std::string_view page) { return page == label; });
}
// Every building that can be hit has its page, under its kind's word, and so has the nuke's blast.
static_assert(std::ranges::all_of(kTargetKinds, [](Kind kind) { return hasPage(wordFor(kind)); }) &&
              hasPage("base"));

constexpr Size kContinue{220, 96};
constexpr Point kContinueAt{598, ui::kFooterY};

void addVerdict(Node& page, const Point& place, const char* verdict, const char* ribbon, const char* icon) {
    constexpr float kScale = 1.4f;
    Node& banner = page.add<Sprite>(Picture{ribbon, kScale, {560, 88 * kScale}});
    // The place is captured by reference because announceBattle sets it long after the page is
    // built. It must therefore outlive the banner, as a member of the header does.
    banner.moving([&place](Moment moment) {
        return Pose{.at = place, .scale = mix(0.4f, 1, overshoot(progress(moment.age, 0, 9)))};
    });
    ui::label(banner, verdict, theme::heading(84), {0, -3});
    ui::picture(page, icon, {56, ui::kFooterY}, 1.15f);
}

}  // namespace

ResultHeader::ResultHeader(Game& game, MedalPopup& medals)
    : Clip("attackHeader", kDefeat), game_(game), medals_(medals) {
    int page = kFirstResult;
    for (const char* label : kResultLabels) {
        setLabel(label, page);
        // The number moves on only after both calls, so a label and its handler share a frame:
        // guns gets 3, infantry 4, defeat 16.
        onFrame(page++, [this] { showResult(); });
    }

    ui::footer(*this);
    Node& choosing = during(kChoosing);
    ui::button(choosing, "backTargetBtn", {110, ui::kFooterY},
               {{200, 96}, ui::Tone::steel, "icon/back", "Map"})
        .onTap([this] { goBacktoWorld(); });
    ui::label(choosing, "Tap a target to attack", theme::heading(52, theme::kGold), {464, ui::kFooterY});
    battleNews_ =
        &ui::label(during(kFighting), "", theme::heading(52).fitted(670), {theme::kCentre.x, ui::kFooterY});
    layOutResult();
}

void ResultHeader::layOutResult() {
    Node& result = during(kFirstResult, kDefeat);
    medalDelay_ = &result.add("medalDelay");

    resultNews_ = &ui::label(result, "", theme::bold(28).aligned(Align::left).wrapped(370),
                             {108, ui::kFooterY}, "resultNews");

    Node& victory = during(kFirstResult, kDefeat - 1);
    addVerdict(victory, verdictPlace_, "Victory!", "ui/ribbon", "icon/trophy");
    ui::button(victory, "continBtn1", kContinueAt, {kContinue, ui::Tone::gold, {}, "Continue"}).onTap([this] {
        // The page decides, not the state of the tutorial, so a later win over the tanks leaves by
        // this way too.
        if (label() == kTutorialResult) {
            goBacktoComroomTUT();
        } else {
            goBacktoComroom1();
        }
    });

    Node& defeat = during(kDefeat);
    addVerdict(defeat, verdictPlace_, "Defeat", "ui/ribbon_rust", "icon/broken_shield");
    ui::button(defeat, "continBtn", kContinueAt, {kContinue, ui::Tone::gold, {}, "Continue"}).onTap([this] {
        goBacktoComroom();
    });
}

void ResultHeader::announceBattle(Kind weapon, Kind target) {
    weapon_ = weapon;
    // At the end of the screen that is away from the fight.
    verdictPlace_ = {theme::kCentre.x, plotOf(target).y < theme::kCentre.y ? 1096.f : 192};
    // The nuke is not one of the assault weapons, so a null here selects the missile's line.
    const Weapon* assault = weaponOf(weapon);
    battleNews_->setText(assault
                             ? std::string(assault->charge) + " on the " + std::string(displayName(target))
                             : "Missile away!");
    gotoAndStop(kFighting);
}

void ResultHeader::turnTo(BattleResult result) {
    // Stored before the jump, because the handler of the result's frame describes the battle from
    // it.
    result_ = result;
    switch (result.ending) {
        case BattleResult::hit: gotoAndStop(wordFor(result.target)); break;
        case BattleResult::razed: gotoAndStop("base"); break;
        case BattleResult::repelled: gotoAndStop(kDefeat); break;
    }
}

void ResultHeader::showResult() {
    resultNews_->setText(describeResult());
    // The second of three steps for a win over the tanks: attack takes the first, and the way home
    // takes the third.
    if (label() == kTutorialResult) game_.tutorialStep();
    // The name lets finishConquestCheck ask whether the check is still waiting.
    medalDelay_->nextTick("checkifShowMedal", [this] { medals_.checkifShowMedal(); });
}

std::string ResultHeader::describeResult() const {
    if (result_.ending == BattleResult::repelled) {
        return "Attack repelled.\n" + std::string(displayName(weapon_)) + " lost.";
    }
    if (result_.ending == BattleResult::razed) return "The whole base is destroyed.";
    // Only a hit carries a target, so the other two endings are dealt with above.
    const Kind target = result_.target;
    const auto territory = game_.run().targetedCountry;
    if (!territory) return "Practice target hit.";

    const EnemyBase& base = game_.state().territories[*territory];
    const std::string name(displayName(target));
    if (base.buildings[target].condition == BuildingState::damaged) {
        return name + " damaged.\nOne more hit finishes it.";
    }
    // Presence is cleared only at the next visit, so it still tells what stood at this one.
    const auto coupled = fallsWith(target, Loss::battle);
    if (coupled && base.buildings[*coupled].owned) {
        // Whatever is coupled and is not the nuke gets called the plane, so a further pair in
        // fallsWith would need its own word.
        return name + " destroyed,\nand the " + (coupled == Kind::nuke ? "nuke" : "plane") + " with it.";
    }
    return name + " destroyed.";
}

// A player quicker than the next tick must not lose the conquest.
void ResultHeader::finishConquestCheck() {
    // Once the tick has come, nothing is registered, and the check is not run a second time.
    if (medalDelay_->isRegistered("checkifShowMedal")) medals_.checkifShowMedal();
}

void ResultHeader::goBacktoWorld() {
    game_.play(kClick);
    // This counts on the map being the frame just before this screen on the game's timeline.
    game_.timeline().prevFrame();
}

void ResultHeader::goBacktoComroom1() {
    // The check comes before the save, so that a conquest it finds is in the saved game.
    finishConquestCheck();
    game_.play(kClick);
    game_.tutorialStep();
    medals_.close();
    game_.saveGame();
    game_.run().justWon = true;
    game_.goTo(ScreenId::comroom);
}

// No save of its own: the command room saves when it pays the victory bonus.
void ResultHeader::goBacktoComroomTUT() {
    finishConquestCheck();
    game_.tutorialStep();
    game_.run().justWon = true;
    game_.goTo(ScreenId::comroom);
}

void ResultHeader::goBacktoComroom() {
    finishConquestCheck();
    game_.play(kClick);
    // justWon is not set here, so no victory bonus will bring a save later; this one records the
    // lost weapon.
    game_.saveGame();
    game_.goTo(ScreenId::comroom);
}

}  // namespace reelfront
