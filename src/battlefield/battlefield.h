// The enemy base of the chosen territory, or the practice compound when none is chosen. One visit allows one
// battle, fought with the player's strongest weapon.
#pragma once

#include <utility>
#include <vector>

#include "battlefield/result_header.h"
#include "battlefield/target_marker.h"
#include "battles/battle.h"
#include "ui/screen.h"

namespace reelfront {

class Battlefield : public Screen {
public:
    Battlefield(Game& game, std::optional<Territory> territory);

    void setUp() override;
    void foresee(const Painter& painter) const override;

private:
    using Armament = std::pair<Kind, Battle*>;

    void layOutNamePlate();
    // Null if the player owns no weapon.
    const Armament* strongestBattle() const;
    void attack(Kind target);

    Game& game_;
    std::optional<Territory> territory_;
    Node& field_;  // all that shakes
    Compound& compound_;
    MedalPopup& medals_;
    ResultHeader& attackHeader_;
    std::vector<Armament> battles_;  // strongest first
    EnumArray<Kind, TargetMarker*, kTargetKinds.size()> markers_;
    NukeTag* nukeTag_ = nullptr;
};

// A lone power plant, drawn from the practice base's saved fields. No control leads here.
class PracticeBase : public Screen {
public:
    explicit PracticeBase(Game& game);

    void setUp() override;

private:
    Game& game_;
    Compound& compound_;
    TargetMarker& powerplanttarget_;
};

}  // namespace reelfront
