/*
 * Fills one notice layout from a Shortage record, for cash or for spins. Its yes button opens the
 * store on the page of the missing currency and its no button just closes; the record also decides
 * whether these taps click.
 */
#include "hub/popups/shortage_notice.h"

#include "hub/popups/shared_popups.h"
#include "ui/widgets.h"

namespace reelfront {

ShortageNotice::ShortageNotice(Hub& hub, const Shortage& shortage)
    : Popup(shortage.name), hub_(hub), shortage_(shortage) {
    const bool cash = shortage.currency == Currency::cash;
    // For kNoCashForAttack this begins "An attack costs" and goes on with the price. The inner
    // brackets make a string first, as two character pointers cannot be added. For spins, `wanted`
    // and `price` go unused.
    const std::string message =
        cash ? shortage.wanted + (" costs " + formatCash(shortage.price)) + ". Visit the depot for more cash?"
             : "You regain " + std::to_string(kSpinsPerHour) +
                   " spins every hour. Visit the depot for more right now?";
    Node& row = ui::notice(during(2), {cash ? "Not enough cash" : "No spins left",
                                       {cash ? "popup/no_cash" : "popup/no_spins", 1.1f},
                                       message,
                                       ui::Mood::alarm});
    ui::button(row, "noBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([this] { cancelMsg2(); });
    ui::button(row, "yesBtn", ui::kRightButton,
               {ui::kHalfButton, ui::Tone::gold, {}, cash ? "Get cash" : "Get spins"})
        .onTap([this] { goStoreFunds2(); });
}

void ShortageNotice::cancelMsg2() {
    if (shortage_.clicks) hub_.play(kClick);
    close();
}

void ShortageNotice::goStoreFunds2() {
    if (shortage_.clicks) hub_.play(kClick);
    hub_.popups().cashStore.showPage(shortage_.currency);
    close();
}

}  // namespace reelfront
