/*
 * Builds the medal once, with no name in it, and fills in flag and name when a battle has brought
 * a conquest. The check also does the conquering, so calling it changes the game state even before
 * anything is drawn.
 */
#include "world/medal_popup.h"

#include "stage/easing.h"
#include "ui/showers.h"
#include "ui/widgets.h"
#include "world/conquest.h"

namespace reelfront {

MedalPopup::MedalPopup(Game& game) : Popup("medals"), game_(game) {
    // Dimming and medal share this measure, so they arrive together. It starts two ticks before
    // age 0, so the first picture already shows some movement.
    const auto arrival = [](Moment moment) { return progress(moment.age, -2, 10); };
    Node& opened = during(2).add<Barrier>(kCanvas);
    opened.add<Drawing>([arrival](const Painter& painter, Moment moment) {
        painter.fill(kCanvas, theme::kDim.faded(arrival(moment)));
    });

    Node& award = opened.add().at({360, 560}).moving([arrival](Moment moment) {
        return Pose{.at = {0, mix(-1100, 0, overshoot(arrival(moment)))}};
    });
    award_ = &award;
    ui::glory(award, {0, 50}, 1.3f);
    Node& medal = ui::picture(award, "popup/medal", {0, -20});
    flags2_ = &medal.add<FlagClip>("flags2", 0.74f);
    flags2_->at({0, 70});
    title_ = &ui::label(award, "", theme::heading(96, theme::kGold).fitted(660), {0, 300});
    ui::label(award, "conquered!", theme::heading(64), {0, 378});
    ui::label(award, "Collect its cash on the world map.", theme::figures(28), {0, 440});
}

void MedalPopup::checkifShowMedal() {
    // If several territories fall in one battle, all of them become conquered, but the medal opens
    // once and names only the last.
    const auto conquered = conquerFallenTerritories(game_.state());
    if (!conquered) return;
    open();
    flags2_->show(*conquered);
    title_->setText(std::string(infoOf(*conquered).name));
}

}  // namespace reelfront
