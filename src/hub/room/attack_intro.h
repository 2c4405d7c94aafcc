// The one-second call to arms between the command room and the choice of a territory.
#pragma once

#include "hub/room/command_room.h"

namespace reelfront {

class AttackIntro : public MachineRoom {
public:
    explicit AttackIntro(Game& game);

    void setUp() override;

private:
    void beginAttackMode();

    Game& game_;
    Clip& intro_;
};

}  // namespace reelfront
