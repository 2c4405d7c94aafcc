// The front page that tells of a raid on the home base.
#pragma once

#include "ui/game.h"
#include "ui/popup.h"

namespace reelfront {

class Newspaper : public Popup {
public:
    explicit Newspaper(Game& game);

    void reportRaid();

private:
    void gobackNews();

    Game& game_;
    Clip* newspaper2_;  // the article
};

}  // namespace reelfront
