// The player's own base, with the war store and the missions checklist.
#pragma once

#include "hub/base/base_bubbles.h"
#include "hub/base/war_store.h"
#include "world/mission_list.h"

namespace reelfront {

class HomeBase : public Screen {
public:
    explicit HomeBase(Hub& hub);

    void setUp() override;
    void foresee(const Painter& painter) const override;

    WarStore& warStore() { return warStore_; }
    MineCashBubble& mineCashBubble() { return mineCashBubble_; }

private:
    void baseStatusCheck();
    void minebubbleCheck1();

    Hub& hub_;
    Compound& compound_;
    MineCashBubble& mineCashBubble_;
    WarStore& warStore_;
    MissionList& missionList_;
};

}  // namespace reelfront
