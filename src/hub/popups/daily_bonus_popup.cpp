/*
 * Shows the bonus ladder and pays out the due day. Each opening forgets the last result on frame 2
 * and leaves checkClaims() for the next tick; that call fixes dueDay_ and may clear a finished
 * ladder. Until it has run, the cards are drawn from a forecast that leaves the state alone, so
 * they look the same before and after. A claim pays, marks the day, rewinds the bonus clock, saves
 * and closes.
 */
#include "hub/popups/daily_bonus_popup.h"

#include "hub/popups/daily_bonus.h"
#include "hub/popups/shared_popups.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr Size kPanel{680, 990};
constexpr Size kCard{200, 250};
constexpr Size kLastCard{616, 250};

// Three cards to a row, with the last day centred on a row of its own. Day 4 gives column 1 and
// row 1, so (0, -40); day 6, the last, gives row 2, so (0, 220). The row relies on whole-number
// division before the cast.
Point placeOf(std::size_t day) {
    const bool last = day + 1 == kBonusDays;
    return {last ? 0 : 208 * (static_cast<float>(day % 3) - 1), -300 + 260 * static_cast<float>(day / 3)};
}

}  // namespace

DailyBonusPopup::DailyBonusPopup(Hub& hub) : Popup("dailyBonus"), hub_(hub) {
    onFrame(2, [this] {
        dueDay_.reset();
        checked_ = false;
        nextTick("checkClaims", [this] { checkClaims(); });
    });

    Node& box = ui::dialog(during(2), "Daily bonus", kPanel);
    for (std::size_t day = 0; day < kBonusDays; ++day) layOutDay(box, day);
    box.add<Drawing>([this](const Painter& painter, Moment) {
        const auto day = shownDueDay();
        painter.text(day ? "Claim today's " + formatCash(kBonusLadder[*day].cash) + ", Commander!"
                         : "A new bonus arrives every 24 hours.",
                     theme::bold(30), {.at = {0, 408}});
    });

    ui::button(box, "closeBonusBtn", ui::closeCorner(kPanel), ui::kCloseButton).onTap([this] {
        closeBonus();
    });
}

void DailyBonusPopup::layOutDay(Node& ladder, std::size_t day) {
    const BonusDay& bonus = kBonusLadder[day];
    const std::string number = std::to_string(day + 1);
    const bool last = day + 1 == kBonusDays;
    const Size size = last ? kLastCard : kCard;
    const Point words{last ? 150.f : 0, 0};
    const Point prize{last ? -130.f : 0, last ? 0.f : -6};
    const auto claimed = [this, day] {
        // Before the check, a full ladder with a bonus due still has every flag set although it is
        // about to be cleared, so its stamps are held back. After the check the flags are taken as
        // they stand.
        return hub_.state().claimedBonusDay[day] && (checked_ || !ladderStartsOver(hub_.state()));
    };
    // due goes by the result of the check and shownDue by the forecast as well. In the tick
    // between them the claim button is visible but does not yet take a tap.
    const auto due = [this, day] { return dueDay_ == day; };
    const auto shownDue = [this, day] { return shownDueDay() == day; };

    Node& card = ui::frame(ladder, "ui/card", placeOf(day), size);
    ui::frame(card, "ui/card_gold", {}, size).shownWhile(shownDue);
    ui::picture(card, bonus.art, prize, last ? 1.4f : 0.8f).moving([claimed](Moment) {
        return Pose{.opacity = claimed() ? 0.3f : 1};
    });
    Node& title = card.add().at(words + Point{0, last ? -70.f : -92});
    ui::label(title, "Day " + number, theme::heading(last ? 52 : 36), {});
    // On a small card the sum at 88 and the claim button at 78 share one spot, so the sum gives
    // way on the due day. The wide last card has room for both.
    ui::label(card, formatCash(bonus.cash), theme::figures(last ? 48 : 30, theme::kGold),
              words + Point{0, last ? -6.f : 88})
        .shownWhile([shownDue, last] { return last || !shownDue(); });

    Node& cross = card.add("cross" + number).shownWhile(claimed);
    ui::picture(cross, "ui/stamp", prize);

    Button& claim = ui::tapArea(card, "claimBtn" + number, {}, size).onTap([this, day] { claimBonus(day); });
    claim.enabledWhile(due).shownWhile(shownDue);

    ui::buttonFace(claim.add().at(words + Point{0, last ? 70.f : 78}),
                   {{172, 72}, ui::Tone::gold, {}, "Claim"});
}

std::optional<std::size_t> DailyBonusPopup::shownDueDay() const {
    return checked_ ? dueDay_ : dueBonusDay(hub_.state());
}

void DailyBonusPopup::checkClaims() {
    GameState& state = hub_.state();
    // This can clear claimedBonusDay in memory. Nothing is saved here; the save comes with a
    // claim.
    dueDay_ = beginBonusDay(state);
    checked_ = true;

    const Log& log = hub_.platform().log;
    for (std::size_t day = 0; day < kBonusDays; ++day) {
        log.debug("claimedBonusDay", day + 1, ": ", state.claimedBonusDay[day]);
    }
    log.debug(state.clocks[ClockId::bonus].timeDifference);
}

void DailyBonusPopup::claimBonus(std::size_t day) {
    const BonusDay& bonus = kBonusLadder[day];
    // The cash and the mark must be in the state before resetDailyBonus(), which saves: one record
    // then holds the payment, the claimed day and the rewound clock.
    hub_.state().earn(bonus.cash);
    hub_.state().claimedBonusDay[day] = true;
    hub_.textup();
    resetDailyBonus();
    close();
    hub_.play(bonus.sound);
    hub_.popups().celebrate({Currency::cash, bonus.cash});
}

void DailyBonusPopup::resetDailyBonus() {
    hub_.state().clocks[ClockId::bonus].rewind(hub_.platform().clock);
    hub_.state().dailyBonusAvailable = false;
    hub_.saveGame();
}

void DailyBonusPopup::closeBonus() {
    hub_.play(kClick);
    close();
}

}  // namespace reelfront
