// The battle clips. One waits on its first frame until a target is tapped, then fights the attack out, writes
// the outcome into the record and reports how it ended.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "battles/choreography.h"
#include "battles/weapons.h"
#include "ui/compound.h"
#include "ui/game.h"

namespace reelfront {

// A building hit, the whole base razed by the nuke, or the attack repelled.
struct BattleResult {
    enum Ending { hit, razed, repelled };
    Ending ending;
    Kind target = Kind::guns;  // the building that was hit
};

using ResultReport = std::function<void(BattleResult result)>;

class Battle : public Clip {
public:
    // How far it has moved the whole field, for a better view or by the shock of the blast.
    virtual Point cameraShift(Moment moment) const;
    // Paints every frame at once, so that the art can be made ready.
    void foresee(const Painter& painter) const;

protected:
    Battle(std::string_view name, int frames, int impact, Game& game, Compound& compound,
           ResultReport report);

    virtual void paintAt(const Painter& painter, const Action& action, float time) const = 0;

    // Null on the practice base, where nothing fights back and nothing is harmed.
    EnemyBase* enemy() const;
    std::optional<Kind> target() const;
    Point targetPlace() const { return plotOf(target().value_or(Kind::tanks)); }
    void showDamage(const std::vector<Kind>& kinds);
    // The outcome is in the record: from here on, quitting no longer gives back what the attack cost.
    void settle() { game_.run().attackPaid = 0; }

    Game& game_;
    Compound& compound_;
    ResultReport report_;

private:
    int impact_;
};

// Infantry, tanks or the plane: an attack on one building, which can be repelled.
class Assault : public Battle {
public:
    Assault(const Weapon& weapon, Game& game, Compound& compound, ResultReport report);

    Point cameraShift(Moment moment) const override;

protected:
    void paint(const Painter& painter, Moment moment) const override;
    void paintAt(const Painter& painter, const Action& action, float time) const override;

private:
    float timeShown(Moment moment) const;
    void paintLimelight(const Painter& painter, Moment moment) const;
    void addDefender(Kind kind, std::string name);
    void rouseDefenders();
    void decide();
    void strike();
    void endInVictory();
    void endInDefeat();

    const Weapon& weapon_;
    std::vector<std::pair<Kind, Clip*>> defenders_;
    Action action_;
    bool won_ = false;
};

class NuclearStrike : public Battle {
public:
    NuclearStrike(Game& game, Compound& compound, ResultReport report);

protected:
    void paint(const Painter& painter, Moment moment) const override;
    void paintAt(const Painter& painter, const Action& action, float time) const override;

private:
    void blast();

    bool struck_ = false;
};

}  // namespace reelfront
