/*
 * Turns a Shortage record into a popup, whose currency picks the wording, the picture and the
 * store page that the yes button asks for.
 */
#include "hub/shortage_notice.h"

#include "hub/shared_popups.h"
#include "ui/widgets.h"

namespace reelfront {

ShortageNotice::ShortageNotice(Hub& hub, const Shortage& shortage)
    : Popup(shortage.name), hub_(hub), shortage_(shortage) {
    // Whatever is not cash is worded as spins, so a third currency would need its own case here.
    const bool cash = shortage.currency == Currency::cash;
    Node& row = ui::notice(during(2), {cash ? "Not enough cash" : "No spins left",
                                       {cash ? "popup/no_cash" : "popup/no_spins", 1.1f},
                                       shortage.message,
                                       ui::Mood::alarm});
    ui::button(row, "noBtn", ui::kLeftButton, {ui::kHalfButton, ui::Tone::steel, {}, "Not now"})
        .onTap([this] { cancelMsg2(); });
    ui::button(row, "yesBtn", ui::kRightButton,
               {ui::kHalfButton, ui::Tone::gold, {}, cash ? "Get cash" : "Get spins"})
        .onTap([this] { goStoreFunds2(); });
}

void ShortageNotice::cancelMsg2() {
    // The repair notice has this off, so neither of its buttons plays the click from here.
    if (shortage_.clicks) hub_.play(kClick);
    close();
}

void ShortageNotice::goStoreFunds2() {
    if (shortage_.clicks) hub_.play(kClick);
    hub_.popups().cashStore.showPage(shortage_.currency);
    close();
}

}  // namespace reelfront
