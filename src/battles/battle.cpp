/*
 * Plays a battle as a clip whose frames carry its rules: handlers on chosen frames change the
 * saved game, while painting only reads it. An Assault rouses the defenders, lets them repel it on
 * the decision frame, and otherwise strikes one frame later; each branch has its own closing
 * frame, where the result is reported. A NuclearStrike meets no defence, and razes the base and
 * reports in one step. Target and territory are read from the run, so both must be set before the
 * clip plays.
 */
#include "battles/battle.h"

#include "battles/damage.h"
#include "battles/effects.h"
#include "stage/easing.h"
#include "ui/theme.h"

namespace reelfront {
namespace {

constexpr int kDefenceFrame = 2;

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
    // The comparison takes kTargetKinds to be an unbroken run at the start of Kind, so that a kind
    // past its last member is no target.
    if (!kind || *kind > kTargetKinds.back()) return std::nullopt;
    return kind;
}

void Battle::showDamage(const std::vector<Kind>& kinds) {
    for (const Kind kind : kinds) {
        // There must be an enemy, which both callers check, since practice has none. The damage
        // must already be in the record, because the look is read from there.
        const bool standing = enemy()->buildings[kind].condition == BuildingState::damaged;
        // A nuke leaves no wreck.
        compound_.slot(kind).show(standing             ? SlotLook::damaged
                                  : kind == Kind::nuke ? SlotLook::empty
                                                       : SlotLook::ruins);
    }
}

Point Battle::cameraShift(Moment moment) const {
    // Only ever up and down, where the bars hide the ground's edge.
    return {0, 11 * wobble(playhead(moment) - static_cast<float>(impact_), 14, 4)};
}

void Battle::foresee(const Painter& painter) const {
    // Both endings are painted, since the defence is not weighed until a battle starts. Frames 1,
    // 3, 5 and so on stand for the whole clip.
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
    // These frames lie behind victoryEnd, where a won battle turns back to frame 1, so the clip
    // gets here only by the jump in decide.
    setLabel("lost", weapon.victoryEnd + 1, weapon.defeatEnd);
    onFrame(kDefenceFrame, [this] { rouseDefenders(); });
    onFrame(weapon.decision, [this] { decide(); });
    onFrame(weapon.decision + 1, [this] { strike(); });
    onFrame(weapon.victoryEnd, [this] { endInVictory(); });
    onFrame(weapon.defeatEnd, [this] { endInDefeat(); });
}

void Assault::addDefender(Kind kind, std::string name) {
    // The infantry's clip runs one frame past standUp, so that both handlers below have their turn
    // before it stops.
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
    // This only foretells the outcome; repel carries it out on the decision frame. The two must
    // agree, or the picture would head for the wrong ending. In practice nobody can repel.
    action_.repelled = enemy() && canRepel(*enemy(), weapon_);
    for (const auto& [kind, defender] : defenders_) {
        if (!enemy() || !enemy()->buildings[kind].owned) continue;
        defender->gotoAndPlay(kDefenceFrame);
        action_.defenders.insert(kind);
    }
    for (const Kind kind : kBaseKinds) {
        // The poses follow timeShown, so after a victory the buildings hold their last pose under
        // the result.
        compound_.slot(kind).moving(
            [this, kind](Moment moment) { return weapon_.plotPose(action_, kind, timeShown(moment)); });
    }
}

void Assault::decide() {
    // A successful defence jumps past the next frame, so strike never runs and the target takes no
    // damage. Otherwise the clip simply plays on into strike. Either way settle is called once.
    if (enemy() && repel(game_.state(), *enemy(), weapon_)) {
        settle();
        gotoAndPlay("lost");
    }
}

void Assault::strike() {
    settle();
    if (enemy() && target()) showDamage(inflict(*enemy(), *target(), weapon_.kind));
}

void Assault::endInVictory() {
    // Set before the return to frame 1, because from then on this flag alone keeps the last scene
    // painted.
    won_ = true;
    gotoAndStop(1);
    if (target()) report_({BattleResult::hit, *target()});
}

void Assault::endInDefeat() {
    // The clip rests on its last frame, so the playhead itself keeps the defeat in view and no
    // flag is needed.
    stop();
    report_({BattleResult::repelled});
}

float Assault::timeShown(Moment moment) const {
    // The victors stay on the field, under the result, although the clip is back on its first frame.
    return won_ ? static_cast<float>(weapon_.victoryEnd) : playhead(moment);
}

Point Assault::cameraShift(Moment moment) const {
    // A fight at the foot of the screen is lifted clear of the bar.
    const float lift = targetPlace().y > 900 ? 105 * easeInOut(progress(timeShown(moment), 1, 14)) : 0;
    // For a target at y 970 the lift grows from 0 to 105 between frames 1 and 14. It lasts after a
    // victory, as timeShown then stays at victoryEnd.
    return Battle::cameraShift(moment) + Point{0, -lift};
}

void Assault::paint(const Painter& painter, Moment moment) const {
    // Before the defenders are roused, action_ has no target place yet, so there is nothing to
    // paint.
    if (frame() < kDefenceFrame && !won_) return;
    paintLimelight(painter, moment);
    paintAt(painter, action_, timeShown(moment));
}

// A base is a busy picture. All of it sinks into shadow but the target and those who fire back.
void Assault::paintLimelight(const Painter& painter, Moment moment) const {
    const float time = timeShown(moment);
    const float sinceHit = time - static_cast<float>(weapon_.decision);
    // With a decision on frame 40, say, the defenders stay lit through frame 43 and then sink into
    // the shadow.
    const bool beaten = !action_.repelled && sinceHit > 3;
    // The shadow goes down first and the chosen slots are drawn again over it. Its margin of 140
    // covers the camera's 105 of lift and 11 of shake, so no bright edge shows.
    painter.fill(kCanvas.grown(140), theme::kNight.faded(0.55f * progress(time, 1, 10)));
    painter.picture({"battle/target_ring"}, {.at = action_.target});
    for (const Kind kind : kTargetKinds) {
        if (kind == target() || (action_.defenders.contains(kind) && !beaten)) {
            compound_.slot(kind).draw(painter, moment.blend);
        }
    }
    // What fell with the target is shown gone too.
    const auto coupled = target() ? fallsWith(*target(), Loss::battle) : std::nullopt;
    if (beaten && coupled && enemy() && enemy()->buildings[*coupled].owned) {
        compound_.slot(*coupled).draw(painter, moment.blend);
    }
    // A building that is only damaged is not taken yet. The practice target stands whatever hits it.
    const bool fell =
        enemy() && target() && enemy()->buildings[*target()].condition == BuildingState::destroyed;
    if (beaten) paintTriumph(painter, action_.target, sinceHit, fell);
}

void Assault::paintAt(const Painter& painter, const Action& action, float time) const {
    weapon_.paint(painter, action, time);
}

NuclearStrike::NuclearStrike(Game& game, Compound& compound, ResultReport report)
    : Battle("attackNuke", kNukeEnd, kNukeLanding, game, compound, std::move(report)) {
    onFrame(kNukeBlast, [this] { blast(); });
    onFrame(kNukeRuins, [this] {
        for (const Kind kind : kTargetKinds) compound_.slot(kind).show(SlotLook::ruins);
    });
}

void NuclearStrike::blast() {
    settle();
    // Tells a clip resting on frame 1 after the strike from one that has not been played, which
    // paints nothing.
    struck_ = true;
    // Outside the check for an enemy, so a practice shot uses up the nuke as well.
    game_.state().home[Kind::nuke].owned = false;
    if (enemy()) {
        for (const Kind kind : kBaseKinds) showDamage(destroy(*enemy(), kind));
    }
    // Sent at the blast and not at the clip's end, so the result is up while the cloud is still
    // being played.
    report_({BattleResult::razed});
}

void NuclearStrike::paint(const Painter& painter, Moment moment) const {
    if (frame() > 1) {
        paintAt(painter, {targetPlace(), {}}, playhead(moment));
    } else if (struck_ && !playing()) {
        // The cloud stays over the ruins, under the result, although the clip is back on its first frame.
        paintAt(painter, {targetPlace(), {}}, static_cast<float>(kNukeEnd));
    }
}

void NuclearStrike::paintAt(const Painter& painter, const Action& action, float time) const {
    paintNuclearStrike(painter, action.target, time);
}

}  // namespace reelfront
