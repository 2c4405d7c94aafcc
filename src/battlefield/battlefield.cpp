/*
 * Builds the screen of an enemy base or of the practice compound, and starts the one battle fought
 * on it. The constructor adds the compound, the markers and the battles; setUp then shows what the
 * saved base holds. A tap on a marker leads to attack, which plays the strongest battle the player
 * can fight, and that battle's report turns the header to its result page. PracticeBase shows one
 * plot through the same helper.
 */
#include "battlefield/battlefield.h"

#include "battlefield/enemy_base.h"
#include "state/new_game.h"
#include "ui/widgets.h"
#include "world/conquest.h"

namespace reelfront {
namespace {

constexpr Climate kPracticeClimate = Climate::sand;

// Whether a building stands there.
bool showPlot(EnemyBase& base, Kind kind, Compound& compound, TargetMarker* marker) {
    // This also changes the saved base, since a survey clears away a wreck. With no look to show,
    // the slot and the marker stay as they were.
    const auto look = surveyPlot(base, kind);
    if (!look) return false;
    compound.slot(kind).show(*look);
    if (marker && look != SlotLook::empty) marker->show();
    return look != SlotLook::empty;
}

}  // namespace

Battlefield::Battlefield(Game& game, std::optional<Territory> territory)
    : game_(game),
      territory_(territory),
      field_(scenery_.add()),
      compound_(field_.add<Compound>(territory ? infoOf(*territory).climate : kPracticeClimate)),
      medals_(popups_.add<MedalPopup>(game)),
      attackHeader_(front_.add<ResultHeader>(game, medals_)) {
    for (const Kind kind : kTargetKinds) {
        markers_[kind] = &scenery_.add<TargetMarker>(kind);
        markers_[kind]->onTap([this, kind] { attack(kind); });
    }
    nukeTag_ = &scenery_.add<NukeTag>();

    const ResultReport report = [this](BattleResult result) { attackHeader_.turnTo(result); };
    // The order here is the ranking, because strongestBattle takes the first entry whose weapon is
    // owned.
    battles_.emplace_back(Kind::nuke, &field_.add<NuclearStrike>(game, compound_, report));
    for (const Weapon& weapon : kWeapons) {
        battles_.emplace_back(weapon.kind, &field_.add<Assault>(weapon, game, compound_, report));
    }
    field_.moving([this](Moment moment) {
        Pose camera;
        // The shifts are summed without asking which battle is on, so an idle battle must add
        // nothing.
        for (const auto& [kind, battle] : battles_) camera.at = camera.at + battle->cameraShift(moment);
        return camera;
    });
    layOutNamePlate();
}

void Battlefield::layOutNamePlate() {
    constexpr Point kFlagAt{88, 58};
    constexpr float kFlagScale = 0.46f;
    ui::frame(scenery_, "ui/bar", {theme::kCentre.x, 40}, {800, 170});
    if (territory_) {
        auto& flags = scenery_.add<FlagClip>("flags", kFlagScale);
        flags.at(kFlagAt);
        flags.show(*territory_);
    } else {
        ui::picture(scenery_, "banner/practice", kFlagAt, kFlagScale);
    }
    ui::label(scenery_, territory_ ? infoOf(*territory_).name : "Practice island",
              theme::heading(64).aligned(Align::left), {168, 40});
    scenery_.add<Drawing>([this](const Painter& painter, Moment) {
        const char* status = "A drill: nobody shoots back";
        // A fallen territory is conquered on the next tick; it says so from the blast on.
        if (territory_) {
            const TerritoryRecord& record = game_.state().territories[*territory_];
            status =
                record.conquered() || hasFallen(record) ? "Conquered" : "Destroy every target to conquer it";
        }
        painter.text(status, theme::sentence(26, theme::kMist).aligned(Align::left), {.at = {170, 88}});
    });
}

void Battlefield::setUp() {
    // The silo has to come before the nuke in this order. A ruined silo clears the nuke's
    // presence, and a nuke surveyed earlier would still be drawn.
    for (const Kind kind : kBaseKinds) {
        if (territory_) {
            const bool stands = showPlot(game_.state().territories[*territory_], kind, compound_,
                                         kind == Kind::nuke ? nullptr : markers_[kind]);
            if (kind == Kind::nuke && stands) nukeTag_->show();
        } else if (kPracticeBuildings.contains(kind)) {
            compound_.slot(kind).show(SlotLook::intact);
        }
    }
    // Practice offers the tanks alone, the target for which attack moves the tutorial on.
    if (!territory_) markers_[Kind::tanks]->show();
}

void Battlefield::foresee(const Painter& painter) const {
    const auto* armed = strongestBattle();
    if (!armed) return;
    armed->second->foresee(painter);
    for (const Kind kind : kTargetKinds) {
        painter.picture(buildingPicture(kind, Side::enemy, SlotLook::ruins));
        // Infantry as the weapon may leave its target damaged, so each target needs that look. The
        // infantry plot needs it against other weapons too, as its defenders show it while dug in.
        if (armed->first == Kind::infantry || kind == Kind::infantry) {
            painter.picture(buildingPicture(kind, Side::enemy, SlotLook::damaged));
        }
    }
    medals_.foresee(painter);
}

const Battlefield::Armament* Battlefield::strongestBattle() const {
    // The result points into battles_, which is filled in the constructor and not changed after
    // it, so the pointer stays good.
    const auto armed =
        std::ranges::find_if(battles_, [this](const Armament& a) { return game_.state().owns(a.first); });
    return armed == battles_.end() ? nullptr : &*armed;
}

void Battlefield::attack(Kind target) {
    const Armament* armed = strongestBattle();
    // With no battle to end it, the screen would be left without a way out.
    if (!armed) return;

    const auto [weapon, battle] = *armed;
    // Set before the battle plays, because the battle reads its target back from the run on its
    // later frames.
    game_.run().targeted = target;
    battle->play();
    // A hidden marker takes no tap, which keeps the visit to one battle.
    for (TargetMarker* marker : markers_) marker->hide();
    nukeTag_->hide();
    attackHeader_.announceBattle(weapon, target);
    if (target == Kind::tanks) game_.tutorialStep();
    if (territory_) game_.state().territories[*territory_].state = TerritoryState::war;
}

PracticeBase::PracticeBase(Game& game)
    : game_(game),
      compound_(scenery_.add<Compound>(kPracticeClimate)),
      powerplanttarget_(scenery_.add<TargetMarker>(Kind::powerplant)) {}

void PracticeBase::setUp() {
    showPlot(game_.state().practice, Kind::powerplant, compound_, &powerplanttarget_);
}

}  // namespace reelfront
