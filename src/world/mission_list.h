// The clipboard on the home base: the missions on frame 2, the war reward on frame 3.
#pragma once

#include "stage/button.h"
#include "ui/game.h"
#include "ui/popup.h"
#include "world/missions.h"

namespace reelfront {

class MissionList : public Popup {
public:
    // The button that opens it stands on `scenery`.
    MissionList(Game& game, Node& scenery);

    // Completes the missions that have been accomplished, and lights the badge if a reward is waiting.
    // Until it has run, the badge shows what it will find.
    void missionsCheck();

protected:
    void enteredFrame(int previous) override;

private:
    void layOutEntry(Node& page, const MissionInfo& mission, float y);
    void layOutWarReward(Node& page);

    void missionsCheck2();
    bool rewardAwaits() const;
    void claimBonus(const MissionInfo& mission);
    void closeChecklist();
    void getCashReward();

    Game& game_;
    Node& scenery_;
    Button& checklistBtn_;
    Clip& clipboard1_;
    Clip* coins2_ = nullptr;
    EnumArray<Mission, Button*> entries_;
    bool checked_ = false;
};

}  // namespace reelfront
