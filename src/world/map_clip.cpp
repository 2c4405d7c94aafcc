/*
 * Lays out the world map from a table of places: the seas first, then the land shapes, then a pin
 * and a cash button for each territory. Looks are chosen from the game state while the map is
 * built, and setUp() then settles which cash buttons stay. A tap on a pin sets the target and goes
 * to the battlefield, while a tap on a cash button pays, saves and sends coins to the purse.
 */
#include "world/map_clip.h"

#include "ui/cash_bar.h"
#include "ui/showers.h"
#include "ui/widgets.h"
#include "world/conquest.h"

namespace reelfront {
namespace {

struct MapPlace {
    Territory territory;
    Point pin;
    Point shape;
};

constexpr MapPlace kPlaces[] = {
#include "world/map_places.inc"
};

// claimCash() finds a pin by the territory's index, so the table must follow the order of
// kTerritories. A row out of place stops the build here.
static_assert(std::ranges::equal(kPlaces, kTerritories, {}, &MapPlace::territory));

constexpr Size kPinArea{72, 72};
constexpr int kViews = 3;

}  // namespace

MapClip::MapClip(Game& game) : Node("theMap"), game_(game) {
    for (int view = 0; view < kViews; ++view) {
        // View 0 fills the canvas and each further view lies one canvas width to the right, so
        // pins and shapes have coordinates that run on across all three.
        ui::picture(*this, "map/sea_" + std::to_string(view + 1),
                    theme::kCentre + Point{kCanvas.width * static_cast<float>(view), 0});
    }
    for (const auto& [territory, pin, shape] : kPlaces) {
        // The three Russian territories share one shape, added when the first of them comes up.
        // Each still gets a pin of its own in the loop below.
        if (territory == Territory::russia1) {
            addShape("russia", shape, {Territory::russia1, Territory::russia2, Territory::russia3});
        } else if (territory != Territory::russia2 && territory != Territory::russia3) {
            addShape(wordFor(territory), shape, {territory});
        }
    }
    for (const MapPlace& place : kPlaces) addPin(place.territory, place.pin);
}

void MapClip::addShape(std::string_view name, Point centre, std::initializer_list<Territory> territories) {
    const auto isAt = [this](TerritoryState state) {
        return [this, state](Territory id) { return game_.state().territories[id].state == state; };
    };
    TerritoryState look = TerritoryState::peace;
    if (std::ranges::all_of(territories, isAt(TerritoryState::conquered))) look = TerritoryState::conquered;
    // Tested last, so that war in one territory outweighs everything else. With russia1 conquered
    // and russia2 at war the shape shows war; with russia1 conquered and the others at peace it
    // shows peace.
    if (std::ranges::any_of(territories, isAt(TerritoryState::war))) look = TerritoryState::war;

    // The map is made anew at each entry, so a shape only ever needs the one look.
    Clip& shape = add<Clip>(std::string(name), kWords<TerritoryState>.size());
    // Frames count from 1, indexes from 0.
    shape.gotoAndStop(static_cast<int>(indexOf(look)) + 1);
    ui::picture(shape, "map/land/" + std::string(name) + '_' + std::string(wordFor(look)), centre);
}

void MapClip::addPin(Territory territory, Point at) {
    const std::string id(wordFor(territory));
    Button& pin = add<Button>(id + "Pin", kPinArea, 2).onTap([this, territory] { attack(territory); });
    pin.at(at);
    ui::picture(pin.during(1), "map/pin", {});
    ui::picture(pin.during(2), "map/pin_conquered", {});
    if (game_.state().territories[territory].conquered()) pin.gotoAndStop(2);

    // It lies on the pin, which a conquered territory has no more use for.
    Button& cash =
        add<Button>(id + "CashBtn", kPinArea, 2).onTap([this, territory] { claimCash(territory); });
    cash.at(at);
    ui::picture(cash.during(1), "map/cash_offer", {});
    ui::picture(cash.during(2), "map/cash_claimed", {}).moving(ui::popIn);
    cashButtons_[territory] = &cash;

    ui::label(*this, infoOf(territory).name, theme::heading(24), at + Point{0, 40});
}

void MapClip::setUp() {
    // Has to come before the loop, so that a territory conquered here offers its cash at once.
    conquerClearedTerritories(game_.state());
    for (const Territory id : kTerritories) {
        const TerritoryRecord& territory = game_.state().territories[id];
        if (!territory.conquered() || territory.cashCollected) cashButtons_[id]->setVisible(false);
    }
}

void MapClip::hideCashButtons() {
    for (Button* button : cashButtons_) button->setVisible(false);
}

void MapClip::attack(Territory territory) {
    if (!game_.run().choosingTerritory || game_.state().territories[territory].conquered()) return;
    game_.run().targetedCountry = territory;
    game_.goTo(ScreenId::battlefield);
}

void MapClip::claimCash(Territory id) {
    // A second tap on a claimed button ends here, before the sound, the save and the coins.
    if (!collectConquestCash(game_.state(), id, game_.run().conquestCash[id])) return;
    cashButtons_[id]->gotoAndStop(2);
    game_.play(Sound::coinsmed);
    game_.textup();
    game_.saveGame();

    // The coins are children of the map, which may be scrolled, but the purse stands still on the
    // canvas. Subtracting the map's place turns the purse into map coordinates: with the map moved
    // left by two canvas widths, the target lies two widths further right.
    const Shower coins{Treasure::coins, 12, 140, kPlaces[indexOf(id)].pin, CashBar::kPurse - placeOnCanvas()};
    add<ShowerClip>("", 22, coins).gotoAndPlay(2);
}

}  // namespace reelfront
