/*
 * Builds two small clips whose frames are their states: a tap moves the clip to another frame, and
 * whatever was laid out for that frame appears. The cash bubble pays in the mine's income and ends
 * on a shower of coins, while the repair bubble goes from an icon to an offer and, once paid, to a
 * frame with nothing on it. Both change the game state first and refresh the purse after it.
 */
#include "hub/base/base_bubbles.h"

#include "hub/base/upkeep.h"
#include "stage/easing.h"
#include "ui/showers.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kRepairOffer = 3;

// Returns the bubble, to be filled.
Node& bubbleButton(Node& parent, std::string name, Point at, Size size, Handler onTap) {
    Button& button = ui::tapArea(parent, std::move(name), at, size).onTap(std::move(onTap));
    // The wobble moves the picture, a child of the tap area, so the area itself keeps its place
    // under the finger.
    Node& look = button.add().moving([](Moment moment) {
        return Pose{.at = {0, -12 * wobble(moment.age, 45, 3)}};
    });
    ui::frame(look, "ui/bubble", {}, size);
    ui::picture(look, "ui/bubble_tail", {0, size.height / 2 + 7});
    return look;
}

}  // namespace

MineCashBubble::MineCashBubble(Hub& hub) : Clip("mineCashBubble", 2), hub_(hub) {
    constexpr Point kOverMine{0, -116};
    at(kOverMine);
    setVisible(false);

    Node& look = bubbleButton(during(1), "claimCashBtn", {}, {200, 72}, [this] { claimCash(); });
    ui::picture(look, "icon/cash", {-64, 0}, 0.7f);
    ui::label(look, '+' + formatCash(kMineIncome), theme::bold(28, theme::kDarkOlive), {26, 0});

    // The clip hangs from the mine's plot, so the purse's position on the screen is made relative
    // by taking off the plot and the clip's own offset.
    const Shower coins{Treasure::coins, 12, 150, {}, CashBar::kPurse - plotOf(Kind::mine) - kOverMine};
    during(2).add<Drawing>([coins](const Painter& painter, Moment moment) {
        paintShower(painter, coins, progress(moment.age, 0, 22));
    });
}

void MineCashBubble::offer() {
    setVisible(true);
    gotoAndStop(1);
}

// Being on offer is enough: the income is paid without asking mineHasCash() again. Leaving frame 1
// takes the button away, so one offer pays once.
void MineCashBubble::claimCash() {
    collectMineCash(hub_.state(), hub_.platform().clock);
    hub_.textup();
    hub_.play(Sound::coinsmed);
    hub_.saveGame();
    gotoAndStop(2);
}

RepairBubble::RepairBubble(Hub& hub, Kind kind, BuildingSlot& slot, Popup& nofunds3)
    : Clip("fix" + nameStem(kind), kRepairOffer), hub_(hub), kind_(kind), slot_(slot), nofunds3_(nofunds3) {
    // Unlike the cash bubble, this clip is not a child of its building's slot, so it adds the
    // plot's position itself.
    Node& bubble =
        bubbleButton(during(2), "fixBtn", plotOf(kind) + Point{64, 0}, {72, 72}, [this] { goFix(); });
    ui::picture(bubble, "icon/wrench", {}, 0.7f);

    const std::string message = std::string(displayName(kind)) + " damaged. Send in the engineers for " +
                                formatCash(kRepairPrice) + "?";
    Node& row = ui::notice(during(kRepairOffer),
                           {"Repair", buildingPicture(kind, Side::ours, SlotLook::damaged, 0.95f), message});
    ui::button(row, "closeRepairBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([this] { prevFrame(); });
    ui::button(row, "fixBtn2", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, "icon/wrench", "Repair"})
        .onTap([this] { fixIt(); });

    // Asked once, at construction. Otherwise the clip stays on its empty first frame.
    if (needsRepair(hub.state(), kind)) gotoAndStop(2);
}

// The bubbles of the other buildings are siblings of this one, and those added later would be
// drawn over the notice.
void RepairBubble::goFix() {
    gotoAndStop(kRepairOffer);
    bringToFront();
}

// When the cash falls short the clip stays on the offer, so the player can try again after closing
// the notice.
void RepairBubble::fixIt() {
    if (!repair(hub_.state(), kind_)) {
        nofunds3_.open();
        return;
    }
    // The purse shows the new sum at once; the repair and its price reach the file together, at the next
    // save point, so a run that ends before it loses both: the building is damaged again, and the cash is
    // back.
    hub_.textup();
    slot_.build();
    gotoAndStop(1);
}

}  // namespace reelfront
