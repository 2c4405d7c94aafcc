// The medal for a conquest, with the territory's flag set in it.
#pragma once

#include "stage/shapes.h"
#include "ui/flag_clip.h"
#include "ui/game.h"
#include "ui/popup.h"

namespace reelfront {

class MedalPopup : public Popup {
public:
    explicit MedalPopup(Game& game);

    // Conquers what has fallen, and opens if anything has.
    void checkifShowMedal();

    void foresee(const Painter& painter) const { award_->draw(painter, 0); }

private:
    Game& game_;
    Node* award_;
    FlagClip* flags2_;
    TextField* title_;
};

}  // namespace reelfront
