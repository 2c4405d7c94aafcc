// The panel at the foot of the enemy base. It offers the way back, then tells that a battle is under way,
// then gives its result and the way home, on a page for each result.
#pragma once

#include "battles/battle.h"
#include "stage/shapes.h"
#include "ui/game.h"
#include "world/medal_popup.h"

namespace reelfront {

class ResultHeader : public Clip {
public:
    ResultHeader(Game& game, MedalPopup& medals);

    void announceBattle(Kind weapon, Kind target);
    // To the page of the result.
    void turnTo(BattleResult result);

private:
    void layOutResult();
    void showResult();
    std::string describeResult() const;
    void finishConquestCheck();

    void goBacktoWorld();
    void goBacktoComroom1();
    void goBacktoComroomTUT();
    void goBacktoComroom();

    Game& game_;
    MedalPopup& medals_;
    Kind weapon_ = Kind::infantry;
    BattleResult result_{BattleResult::repelled};
    Point verdictPlace_;
    TextField* battleNews_ = nullptr;
    TextField* resultNews_ = nullptr;
    Node* medalDelay_ = nullptr;
};

}  // namespace reelfront
