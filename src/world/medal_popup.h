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
    // Stays out of sight for this long after it opens, so as not to hide a spectacle.
    void holdBack(int ticks) { holdBack_ = static_cast<float>(ticks); }

    void foresee(const Painter& painter) const { award_->draw(painter, 0); }

private:
    Game& game_;
    Node* award_;
    FlagClip* flags2_;
    TextField* title_;
    float holdBack_ = 0;
};

}  // namespace reelfront
