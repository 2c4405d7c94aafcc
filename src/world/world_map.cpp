/*
 * Shows the wide map one view at a time. The scroll buttons only start the game's timeline
 * playing, and pan() turns its playhead into the map's position, so the timeline alone says where
 * the map is. The bar, the avatar and the back button are clips with a normal and an attacking
 * frame, switched together while a territory is being chosen. Leaving goes to the command room, or
 * to the battlefield for the practice attack.
 */
#include "world/world_map.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum Look { kNormal = 1, kAttacking };

constexpr Point kPracticeIsland{115, 900};

struct ScrollButton {
    const char* name;
    const ScrollRun& run;
    const char* caption;
};

constexpr ScrollButton kScrollButtons[] = {
    {"goEastBtn", kAmericaToAfrica, "Africa"},
    {"goEastBtn2", kAfricaToAsia, "Asia"},
    {"goWestBtn2", kAsiaToAfrica, "Africa"},
    {"goWestbtn", kAfricaToAmerica, "America"},
};

// How far east a view lies.
constexpr float offsetOf(ScreenId view) {
    // America lies at 0, as does any view not named here.
    return view == ScreenId::asia ? 2 * kCanvas.width : view == ScreenId::africa ? kCanvas.width : 0;
}

}  // namespace

WorldMap::WorldMap(Game& game)
    : game_(game),
      theMap_(scenery_.add<MapClip>(game)),
      chooseBar_(scenery_.add<Clip>("chooseBar", kAttacking)),
      avatar1_(scenery_.add<Clip>("avatar1", kAttacking)),
      backBtnMap_(scenery_.add<Clip>("backBtnMap", kAttacking)) {
    theMap_.moving([this](Moment moment) { return pan(moment); });
    addCashBar(game.state());
    ui::plusCashButton(scenery_, game);
    layOutScrollButtons();
    layOutChooseBar();
    layOutAvatar();
    layOutBackButton();
    layOutPracticeAttack();
}

// The views at rest need no case of their own. Africa on frame 16 and Asia on frame 25 are the
// last frames of runs, so the map stands at the end of its scroll there.
Pose WorldMap::pan(Moment moment) const {
    const Clip& timeline = game_.timeline();
    for (const ScrollRun& run : kScrollRuns) {
        if (timeline.frame() < run.first || timeline.frame() > run.last) continue;
        // Counted from the frame before the run, where the map still stands at its old view, so
        // the first frame of the run already shows movement. For the run from 7 to 16 the count
        // goes from 6 to 16, and at 11 it is halfway.
        const float t = progress(timeline.playhead(moment), static_cast<float>(run.first - 1),
                                 static_cast<float>(run.last));
        // Negative, because the map has to move left to bring a view further east onto the canvas.
        return {.at = {-mix(offsetOf(run.from), offsetOf(run.to), easeInOut(t)), 0}};
    }
    // Frame 6, the America view, belongs to no run and needs no shift.
    return {};
}

void WorldMap::layOutScrollButtons() {
    for (const ScrollButton& scroll : kScrollButtons) {
        // The offsets decide the direction, and with it the side of the screen, the arrow and
        // where the caption goes.
        const bool east = offsetOf(scroll.run.to) > offsetOf(scroll.run.from);
        Node& place = scenery_.add().at({east ? 610.f : 110, ui::kFooterY}).moving(ui::popIn);
        // The test is for the one frame on which the view rests, so the buttons are gone while the
        // map scrolls. Africa starts two runs and so shows two buttons, east at 610 and west at
        // 110.
        place.shownWhile([this, &scroll] { return game_.timeline().frame() == frameOf(scroll.run.from); });

        // The tap keeps a reference to the row, which is fine only because kScrollButtons lasts as
        // long as the program.
        Button& button =
            ui::button(place, scroll.name, {}, {{200, 96}, ui::Tone::cyan}).onTap([this, &scroll] {
                game_.play(Sound::scroll);
                game_.timeline().gotoAndPlay(scroll.run.label);
            });
        const float side = east ? 1 : -1;
        ui::picture(button, east ? "icon/arrow_right" : "icon/arrow_left", {62 * side, -4}, 0.68f);
        ui::label(button, scroll.caption, theme::stamped(38), {-26 * side, -4});
    }
}

void WorldMap::layOutChooseBar() {
    // Cash offers go when the attacking frame is entered, leaving the pins alone on the map while
    // a target is chosen.
    chooseBar_.onFrame(kAttacking, [this] { theMap_.hideCashButtons(); });
    Node& bar = ui::frame(chooseBar_.during(kAttacking), "ui/bar", {360, 174}, {690, 108}).moving(ui::popIn);
    ui::picture(bar, "icon/attack", {-286, 0});
    ui::label(bar, "Choose a territory", theme::heading(52, theme::kGold).aligned(Align::left), {-236, 0});
    ui::button(bar, "cancelAttackBtn", {244, 0}, {{160, 76}, ui::Tone::steel, {}, "Cancel"}).onTap([this] {
        cancelAttack();
    });
}

void WorldMap::layOutAvatar() {
    avatar1_.at({656, 62});
    ui::picture(avatar1_.during(kNormal), "people/commander", {});
    ui::picture(avatar1_.during(kAttacking), "people/commander_attack", {});

    // Added to the avatar itself and not to one of its frames, so the badge stays when the avatar
    // changes to its attacking look.
    Clip& badge = avatar1_.add<Clip>("membershipBadge", 2);
    badge.at({-44, 30});
    ui::picture(badge.during(1), "icon/rank_team", {}, 0.6f);
    ui::picture(badge.during(2), "icon/rank_solo", {}, 0.6f);
    if (!game_.run().joinedTeam) badge.gotoAndStop(2);
}

void WorldMap::layOutBackButton() {
    constexpr Size kSize{264, 96};
    Button& back =
        ui::tapArea(backBtnMap_, "menuBtnMap", {360, ui::kFooterY}, kSize).onTap([this] { goBase8(); });
    // Only the face changes. Both looks share one tap area and lead to goBase8().
    const auto attacking = [this] { return backBtnMap_.frame() == kAttacking; };
    ui::buttonFace(back.add().shownWhile(std::not_fn(attacking)),
                   {kSize, ui::Tone::steel, "icon/room", "Command"});
    ui::buttonFace(back.add().shownWhile(attacking), {kSize, ui::Tone::rust, "icon/back", "Retreat"});
}

void WorldMap::layOutPracticeAttack() {
    // The popup's first frame holds only the island, and its second adds the question. Its test
    // covers both, so the island goes too once the tutorial is complete.
    Popup& practice = popups_.add<Popup>("practiceAttack");
    practice.shownWhile([this] { return !game_.state().tutorialComplete; });

    // The island is not a child of the map, so it needs the same pan to stay at its place in the
    // sea while the map scrolls.
    Node& sea = practice.add().moving([this](Moment moment) { return pan(moment); });
    Button& island =
        ui::tapArea(sea, "MEXbtn", kPracticeIsland, {180, 190}).onTap([&practice] { practice.open(); });
    ui::picture(island, "map/practice_island", {0, -14});
    ui::label(island, "Practice", theme::heading(28), {0, 76});

    Node& row = ui::notice(practice.during(2), {"Practice island",
                                                {"map/practice_island", 1.4f},
                                                "A dummy base where nobody shoots back. Ready for a drill?"});
    ui::button(row, "closeCountryBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([&practice] { practice.close(); });
    ui::button(row, "attackitBtn", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, {}, "Attack"})
        .onTap([this] { attackMEX(); });
}

// The bar is put up at once, so that the map never opens with the wrong one, and checked again on the tick.
void WorldMap::enterAmerica() {
    showChooseBar();
    chooseBar_.nextTick("showChooseBar", [this] { showChooseBar(); });
}

// Works in one direction only: it puts the three clips on their attacking frame or leaves them as
// they are. Calling it twice on entry therefore changes nothing the second time if the first call
// has already switched them.
void WorldMap::showChooseBar() {
    if (!game_.run().choosingTerritory) return;
    for (Clip* widget : {&chooseBar_, &avatar1_, &backBtnMap_}) widget->gotoAndStop(kAttacking);
}

// Leads to the same room as goBase8(), but takes no step in the tutorial.
void WorldMap::cancelAttack() {
    game_.play(kClick);
    game_.goTo(ScreenId::comroom);
}

void WorldMap::goBase8() {
    game_.play(kClick);
    game_.tutorialStep();
    game_.goTo(ScreenId::comroom);
}

void WorldMap::attackMEX() {
    game_.tutorialStep();
    // Otherwise the drill would hit whichever real territory was chosen last.
    game_.run().targetedCountry.reset();
    game_.goTo(ScreenId::battlefield);
}

}  // namespace reelfront
