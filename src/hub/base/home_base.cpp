/*
 * Puts the home base together and keeps its picture in step with the saved state. The constructor
 * lays out the buildings, the store, the missions and one repair bubble for each structure;
 * setUp() then repeats the checks on the next tick. The mine's bubble is shown by one check and
 * hidden by the mine's own frame, so the order of these checks matters.
 */
#include "hub/base/home_base.h"

#include "hub/base/upkeep.h"
#include "hub/popups/menu.h"
#include "hub/popups/shortage_notice.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

// A crest with a look for each of 0 to 3 shields. The player never gains one, so it stays on the first.
void addShieldDisplay(Node& parent) {
    constexpr int kLooks = 4;
    Clip& shields = parent.add<Clip>("shields", kLooks);
    shields.at({162, 172});
    ui::frame(shields, "ui/well", {58, 0}, {196, 60});
    ui::label(shields, "Home base", theme::stamped(32, theme::kCream), {86, 0});
    // Frames count from 1 and crests from 0, so frame 1 shows crest0 and frame 4 shows crest3.
    for (int look = 1; look <= kLooks; ++look) {
        ui::picture(shields.during(look), "icon/crest" + std::to_string(look - 1), {-6, 0}, 0.72f);
    }
}

}  // namespace

HomeBase::HomeBase(Hub& hub)
    : hub_(hub),
      compound_(scenery_.add<Compound>()),
      mineCashBubble_(compound_.slot(Kind::mine).add<MineCashBubble>(hub)),
      warStore_(popups_.add<WarStore>(hub, compound_)),
      missionList_(popups_.add<MissionList>(hub, scenery_)) {
    // A mine that arrives at its intact look starts with no cash on offer. minebubbleCheck1() has
    // to run after this to show the bubble again.
    compound_.slot(Kind::mine).onFrame(static_cast<int>(SlotLook::intact), [this] {
        mineCashBubble_.setVisible(false);
    });
    baseStatusCheck();

    addCashBar(hub.state());
    ui::plusCashButton(scenery_, hub);
    addMenuButton(scenery_, hub);
    addShieldDisplay(scenery_);

    // One notice serves all the repair bubbles, which keep a reference to it, so it is made before
    // them.
    Popup& nofunds3 = popups_.add<ShortageNotice>(hub, kNoCashForRepair);
    for (const Kind kind : kBaseKinds) {
        if (kStructures.contains(kind)) popups_.add<RepairBubble>(hub, kind, compound_.slot(kind), nofunds3);
    }
}

void HomeBase::setUp() {
    hub_.run().loggedinNow = false;
    hub_.run().currentScreen = CurrentScreen::base;
    // It only shows the record, so it also runs at once, and the base never opens without its bubble.
    minebubbleCheck1();
    // Queued in this order because the status check may bring the mine to its intact frame, which
    // hides the bubble; the check after it shows the bubble again if an hour's cash is waiting.
    nextTick("baseStatusCheck", [this] { baseStatusCheck(); });
    nextTick("minebubbleCheck1", [this] { minebubbleCheck1(); });
    nextTick("missionsCheck", [this] { missionList_.missionsCheck(); });
    cashBar_->textupNextTick();
}

void HomeBase::foresee(const Painter& painter) const {
    WarStore::foresee(hub_.state(), painter);
}

// A building for which lookOf() gives nothing leaves its plot as it was.
void HomeBase::baseStatusCheck() {
    for (const Kind kind : kBaseKinds) {
        if (const auto look = lookOf(hub_.state().home[kind])) compound_.slot(kind).show(*look);
    }
}

// Only ever shows the bubble; hiding it is left to the handler on the mine's intact frame.
void HomeBase::minebubbleCheck1() {
    if (mineHasCash(hub_.state())) mineCashBubble_.setVisible(true);
}

}  // namespace reelfront
