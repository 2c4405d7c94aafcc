/*
 * Plays a break-in, then lets the player open a bag for a randomly drawn loot. The end of the
 * intro and the steal button both call showBag(), which turns LootScreen from frame 1, where it
 * shows nothing, to the bag. Tapping the bag pays the loot and moves on to that loot's page, whose
 * button puts the clip back on frame 1 and hands over to the hub. Giving up is confirmed in a
 * popup of its own.
 */
#include "hub/theft/steal_screen.h"

#include "hub/economy.h"
#include "stage/easing.h"
#include "ui/showers.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kBag = 2;
constexpr int kFirstResult = 3;
// One page for each entry of kLoot: four entries would fill frames 3 to 6.
constexpr int kLastResult = kFirstResult + kLoot.size() - 1;
constexpr int kVaultOpen = 30;
constexpr Point kVault{400, 560};

// 250,000 gives "got250k". The division drops the rest, so two loots within the same thousand
// would share a label.
std::string labelOf(std::int32_t loot) {
    return "got" + std::to_string(loot / 1000) + "k";
}

}  // namespace

LootScreen::LootScreen(Hub& hub) : Clip("stealer", kLastResult), hub_(hub) {
    Node& bag = during(kBag).at(kVault).moving(ui::popIn);
    ui::glory(bag, {}, 1.1f);
    ui::picture(ui::tapArea(bag, "bagBtn", {}, {320, 320}).onTap([this] { goLoot(); }), "theft/bag", {})
        .moving([](Moment moment) { return Pose{.turn = 9 * wobble(moment.age, 40, 4)}; });
    ui::label(bag, "Tap the bag!", theme::heading(64, theme::kGold), {0, -250});

    Node& result = ui::dialog(during(kFirstResult, kLastResult), "Clean getaway!", {620, 720});
    ui::glory(result, {0, -120}, 0.9f);
    ui::picture(result, "theft/bag_open", {0, -130});
    ui::label(result, "Your spy made off with", theme::sentence(30), {0, 76});
    int page = kFirstResult;
    for (const std::int32_t loot : kLoot) {
        setLabel(labelOf(loot), page);
        // All result pages share one dialog, and only the sum on show differs. `page` is captured
        // by value, since the loop goes on to change it.
        ui::label(result, formatCash(loot), theme::figures(76, theme::kGold), {0, 148})
            .shownWhile([this, page] { return frame() == page; });
        ++page;
    }
    ui::button(result, "continStlBtn", {0, 266}, {{320, 96}, ui::Tone::gold, {}, "Continue"}).onTap([this] {
        endSteal();
    });
}

void LootScreen::showBag() {
    if (frame() < kFirstResult) gotoAndStop(kBag);
}

void LootScreen::goLoot() {
    // The pick counts from 1, hence the step back to an index.
    const int randomStealpicker = hub_.platform().random.pick(kLoot.size());
    const std::int32_t loot = kLoot[static_cast<std::size_t>(randomStealpicker - 1)];
    // Earned before the save below, so that the saved game holds the loot.
    hub_.state().earn(loot);
    gotoAndStop(labelOf(loot));
    hub_.textup();
    hub_.play(Sound::bonus);
    hub_.saveGame();
}

void LootScreen::endSteal() {
    gotoAndStop(1);
    hub_.returnWithLoot();
    hub_.play(Sound::coinshi);
}

StealScreen::StealScreen(Hub& hub)
    : hub_(hub),
      intro_(scenery_.add<Clip>("", kVaultOpen)),
      stealer_(popups_.add<LootScreen>(hub)),
      stealMenu2_(popups_.add<Popup>("stealMenu2")) {
    // If the player has already called up the bag or drawn the loot by now, showBag() changes
    // nothing that matters.
    intro_.onFrame(kVaultOpen, [this] {
        intro_.stop();
        stealer_.showBag();
    });
    ui::picture(intro_, "theft/scene", theme::kCentre);
    intro_.add<Drawing>(
        [this](const Painter& painter, Moment moment) { paintBreakIn(painter, intro_.playhead(moment)); });
    addCashBar(hub.state());

    ui::footer(scenery_);
    ui::button(scenery_, "canceStealBtn", {140, ui::kFooterY},
               {{256, 96}, ui::Tone::steel, "icon/back", "Give up"})
        .onTap([this] { stealMenu2_.open(); });

    // Lets the player skip the wait: the bag comes up while the break-in still plays behind it.
    ui::button(scenery_, "stealFriendBtn", {498, ui::kFooterY}, {{420, 96}, ui::Tone::gold, {}, "Steal!"})
        .onTap([this] { stealer_.showBag(); })
        .shownWhile([this] { return stealer_.frame() == 1; });
    ui::label(scenery_, "Grab the loot before\nthe guard wakes up!", theme::bold(28), {498, ui::kFooterY})
        .shownWhile([this] { return stealer_.frame() == kBag; });
    layOutAbandonMenu();
}

void StealScreen::paintBreakIn(const Painter& painter, float time) const {
    // The door starts rolling at 14, while the spy is still walking; he arrives at 22, halfway
    // through the door's time.
    const float rolled = easeInOut(progress(time, 14, kVaultOpen));
    painter.picture({"theft/door"}, {.at = kVault + Point{430 * rolled, 0}, .turn = 120 * rolled});

    // The spy keeps to the front of the floor, below the sleeping guard's feet, until he is past him, and
    // only then climbs to the vault, so that he never steps over the guard.
    const float walked = progress(time, 1, 22);
    // Four steps in all: the whole part picks the picture and the fraction drives the hop. At 0.3
    // of the walk, stride is 1.2, so the second step is a fifth done and shows thief2.
    const float stride = walked * 4;
    // The climb takes the last 32% of the walk, from about x = 164 on.
    const float climbed = easeInOut(progress(walked, 0.68f, 1));
    painter.picture(
        {static_cast<int>(stride) % 2 == 0 ? "theft/thief1" : "theft/thief2"},
        {.at = {mix(-60, 270, walked), mix(1008, 868, climbed) - 14 * arch(stride - std::floor(stride))}});
}

void StealScreen::layOutAbandonMenu() {
    Node& row = ui::notice(stealMenu2_.during(2), {"Give up?",
                                                   {"theft/thief1", 0.76f},
                                                   "Call your spy home now, and the loot stays in the vault.",
                                                   ui::Mood::alarm});
    // Despite its name, this button is the one that abandons the theft; the other only closes the
    // notice.
    ui::button(row, "cancelAttackBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::rust, {}, "Give up"})
        .onTap([this] { hub_.goTo(ScreenId::comroom); });
    ui::button(row, "stealBtn1b", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, {}, "Keep going"})
        .onTap([this] { stealMenu2_.close(); });
}

}  // namespace reelfront
