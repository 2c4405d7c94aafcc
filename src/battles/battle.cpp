#include "battles/battle.h"

#include "battles/damage.h"
#include "stage/easing.h"
#include "ui/theme.h"

namespace reelfront {
namespace {

constexpr int kDefenceFrame = 2;
constexpr int kBlastFrame = 47;
constexpr int kRuinsFrame = 80;

constexpr std::pair<Kind, const char*> kDefenderNames[] = {
    {Kind::guns, "gunDef"}, {Kind::infantry, "infantDef"}, {Kind::tanks, "tankDef"}, {Kind::aaguns, "aaDef"}};

}  // namespace

Battle::Battle(std::string_view name, int frames, int impact, Game& game, Compound& compound,
               ResultReport report)
    : Clip(std::string(name), frames),
      game_(game),
      compound_(compound),
      report_(std::move(report)),
      impact_(impact) {}

EnemyBase* Battle::enemy() const {
    const auto territory = game_.run().targetedCountry;
    return territory ? &game_.state().territories[*territory] : nullptr;
}

std::optional<Kind> Battle::target() const {
    const auto kind = game_.run().targeted;
    return kind <= kTargetKinds.back() ? kind : std::nullopt;
}

void Battle::showDamage(const std::vector<Kind>& kinds) {
    for (const Kind kind : kinds) {
        const bool standing = enemy()->buildings[kind].condition == BuildingState::damaged;
        // A nuke leaves no wreck.
        compound_.slot(kind).show(standing             ? SlotLook::damaged
                                  : kind == Kind::nuke ? SlotLook::empty
                                                       : SlotLook::ruins);
    }
}

Point Battle::tremor(Moment moment) const {
    const float since = playhead(moment) - static_cast<float>(impact_);
    return {9 * wobble(since, 14, 4), 7 * wobble(since, 14, 3)};
}

void Battle::foresee(const Painter& painter) const {
    for (const bool repelled : {false, true}) {
        const Action action{targetPlace(), {Kind::guns, Kind::infantry, Kind::aaguns}, repelled};
        for (int frame = 1; frame <= frames(); frame += 2)
            paintAt(painter, action, static_cast<float>(frame));
    }
}

Assault::Assault(const Weapon& weapon, Game& game, Compound& compound, ResultReport report)
    : Battle(weapon.clipName, weapon.defeatEnd, weapon.decision + 1, game, compound, std::move(report)),
      weapon_(weapon) {
    for (const auto& [kind, name] : kDefenderNames) {
        if (weapon.defenders.contains(kind)) addDefender(kind, name);
    }
    setLabel("lost", weapon.victoryEnd + 1, weapon.defeatEnd);
    onFrame(kDefenceFrame, [this] { rouseDefenders(); });
    onFrame(weapon.decision, [this] { decide(); });
    onFrame(weapon.decision + 1, [this] { strike(); });
    onFrame(weapon.victoryEnd, [this] { endInVictory(); });
    onFrame(weapon.defeatEnd, [this] { endInDefeat(); });
}

void Assault::addDefender(Kind kind, std::string name) {
    const int lastFrame = kind == Kind::infantry ? weapon_.standUp + 1 : weapon_.decision;
    Clip& defender = add<Clip>(std::move(name), lastFrame);
    defender.onFrame(lastFrame, [&defender] { defender.stop(); });
    if (kind == Kind::infantry) {
        defender.onFrame(weapon_.digIn, [this] { compound_.slot(Kind::infantry).show(SlotLook::damaged); });
        defender.onFrame(weapon_.standUp, [this] { compound_.slot(Kind::infantry).show(SlotLook::intact); });
    }
    defenders_.emplace_back(kind, &defender);
}

void Assault::rouseDefenders() {
    // Nothing random decides a battle, so the picture can be heading for the right ending from the start.
    action_.target = targetPlace();
    action_.repelled = enemy() && repels(*enemy(), weapon_);
    for (const auto& [kind, defender] : defenders_) {
        if (!enemy() || !enemy()->buildings[kind].owned) continue;
        defender->gotoAndPlay(kDefenceFrame);
        action_.defenders.insert(kind);
    }
}

void Assault::decide() {
    if (!enemy() || !repels(*enemy(), weapon_)) return;
    --enemy()->shield;
    game_.state().home[weapon_.kind].owned = false;
    gotoAndPlay("lost");
}

void Assault::strike() {
    if (enemy() && target()) showDamage(inflict(*enemy(), *target(), weapon_.kind));
}

void Assault::endInVictory() {
    won_ = true;
    gotoAndStop(1);
    if (target()) report_(wordFor(*target()));
}

void Assault::endInDefeat() {
    stop();
    report_("defeat");
}

void Assault::paint(const Painter& painter, Moment moment) const {
    if (frame() < kDefenceFrame && !won_) return;
    // The victors stay on the field, under the result, although the clip is back on its first frame.
    const float time = won_ ? static_cast<float>(weapon_.victoryEnd) : playhead(moment);
    paintLimelight(painter, time, moment);
    paintAt(painter, action_, time);
}

// A base is a busy picture. All of it sinks into shadow but the target and those who fire back.
void Assault::paintLimelight(const Painter& painter, float time, Moment moment) const {
    painter.fill(kCanvas.grown(20), theme::kNight.faded(0.55f * progress(time, 1, 10)));
    for (const Kind kind : kTargetKinds) {
        if (action_.defenders.contains(kind) || kind == target())
            compound_.slot(kind).draw(painter, moment.blend);
    }
}

void Assault::paintAt(const Painter& painter, const Action& action, float time) const {
    if (weapon_.kind == Kind::infantry) paintInfantryAssault(painter, action, time);
    if (weapon_.kind == Kind::tanks) paintTankAssault(painter, action, time);
    if (weapon_.kind == Kind::plane) paintAirRaid(painter, action, time);
}

NuclearStrike::NuclearStrike(Game& game, Compound& compound, ResultReport report)
    : Battle("attackNuke", kBlastFrame + kCloudTicks + 10, kBlastFrame, game, compound, std::move(report)) {
    onFrame(kBlastFrame, [this] { blast(); });
    onFrame(kRuinsFrame, [this] {
        for (const Kind kind : kTargetKinds) compound_.slot(kind).show(SlotLook::ruins);
    });
}

void NuclearStrike::blast() {
    game_.state().home[Kind::nuke].owned = false;
    if (enemy()) {
        for (const Kind kind : kBaseKinds) showDamage(destroy(*enemy(), kind));
    }
    report_("base");
}

void NuclearStrike::paint(const Painter& painter, Moment moment) const {
    if (frame() > 1) paintAt(painter, {targetPlace(), {}}, playhead(moment));
}

void NuclearStrike::paintAt(const Painter& painter, const Action& action, float time) const {
    paintNuclearStrike(painter, action.target, time - kBlastFrame);
}

}  // namespace reelfront
