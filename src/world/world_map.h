// The world map screen. It lives through the three views and the runs between them, following the container's
// timeline, and in attack mode it asks for a territory.
#pragma once

#include "ui/popup.h"
#include "ui/screen.h"
#include "world/map_clip.h"

namespace reelfront {

class WorldMap : public Screen {
public:
    explicit WorldMap(Game& game);

    void setUp() override { theMap_.setUp(); }
    // Runs at every arrival in the America view.
    void enterAmerica();

private:
    Pose pan(Moment moment) const;
    void layOutScrollButtons();
    void layOutChooseBar();
    void layOutAvatar();
    void layOutBackButton();
    void layOutPracticeAttack();

    void showChooseBar();
    void cancelAttack();
    void goBase8();
    void attackMEX();

    Game& game_;
    MapClip& theMap_;
    Clip& chooseBar_;
    Clip& avatar1_;
    Clip& backBtnMap_;
};

}  // namespace reelfront
