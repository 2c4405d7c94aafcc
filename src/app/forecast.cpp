/*
 * Gathers art by drawing screens into a scene that serves as a list of pictures. The current
 * screen comes first, then off-stage copies of those that may follow, so the order of calls sets
 * what is most urgent.
 */
#include "app/forecast.h"

#include "battlefield/battlefield.h"
#include "hub/base/home_base.h"
#include "hub/room/attack_intro.h"
#include "hub/theft/steal_screen.h"
#include "hub/title/title_screen.h"
#include "world/world_map.h"

namespace reelfront {
namespace {

// One territory of each climate.
constexpr std::array kSampleBases{Territory::egypt, Territory::usa, Territory::greenland};

// Builds a screen off stage, only to see what it would draw.
template <class T>
void rehearse(const Painter& painter, auto&&... args) {
    // setUp() is not called here, so a screen's constructor and draw() must not change the game.
    const T screen(args...);
    screen.draw(painter, 0);
}

}  // namespace

Scene forecast(GameContainer& game) {
    Scene scene;
    const Painter painter(scene);
    game.screen().draw(painter, 0);
    game.screen().foresee(painter);

    if (game.showing<TitleScreen>()) {
        if (game.state().tutorialComplete) rehearse<CommandRoom>(painter, game);
        if (!game.state().tutorialComplete) rehearse<HomeBase>(painter, game);
    } else if (game.showing<CommandRoom>()) {
        rehearse<HomeBase>(painter, game);
        rehearse<WorldMap>(painter, game);
        rehearse<AttackIntro>(painter, game);
        if (game.state().owns(Kind::thief)) rehearse<StealScreen>(painter, game);
    } else {
        rehearse<CommandRoom>(painter, game);
    }

    // Not an else branch: from the attack intro the command room was rehearsed above, and the map
    // and battlefields follow it.
    if (game.showing<AttackIntro>() || (game.showing<WorldMap>() && game.run().choosingTerritory)) {
        rehearse<WorldMap>(painter, game);
        for (const Territory territory : kSampleBases) rehearse<Battlefield>(painter, game, territory);
        // Covers building kinds that the sample bases may lack.
        for (const Kind kind : kBaseKinds)
            painter.picture(buildingPicture(kind, Side::enemy, SlotLook::intact));
    }
    return scene;
}

}  // namespace reelfront
