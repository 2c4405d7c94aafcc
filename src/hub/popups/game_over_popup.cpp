/*
 * Announces the conquest of the world and offers a new war or more play. gameoverCheck() is the
 * way in: it returns at once unless the world mission is accomplished, and otherwise records it,
 * saves and opens the popup.
 */
#include "hub/popups/game_over_popup.h"

#include "ui/showers.h"
#include "ui/widgets.h"
#include "world/missions.h"

namespace reelfront {

GameOverPopup::GameOverPopup(Hub& hub) : Popup("gameover"), hub_(hub) {
    Node& box = ui::dialog(during(2), "World conquered!", {640, 760});
    ui::glory(box, {0, -150}, 0.85f);
    ui::picture(box, "scene/victory", {0, -150});
    ui::label(box, "The war is over", theme::heading(64, theme::kGold), {0, 60});
    ui::label(box,
              "All " + std::to_string(kTerritories.size()) +
                  " territories fly your flag. Stay and collect your rewards, or wipe the map for a new war.",
              theme::sentence(28).wrapped(540), {0, 158});

    Node& row = box.add().at({0, 286});
    ui::button(row, "resetBtn3", ui::kLeftButton, {ui::kHalfButton, ui::Tone::rust, {}, "New game"})
        .onTap([this] { hub_.resetGame(); });
    ui::button(row, "cancelBtn3", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, {}, "Keep playing"})
        .onTap([this] { gameoverContinue(); });
}

void GameOverPopup::gameoverCheck() {
    if (!isAccomplished(hub_.state(), Mission::world)) return;
    completeIfAccomplished(hub_.state(), Mission::world);
    // Saved before the popup opens, so the completed mission is on record whichever button is
    // tapped, or none. Another call while the mission counts as accomplished opens the popup
    // again.
    hub_.saveGame();
    open();
}

void GameOverPopup::gameoverContinue() {
    hub_.play(kClick);
    close();
}

}  // namespace reelfront
