#include "app/forecast.h"

#include "battlefield/battlefield.h"
#include "hub/attack_intro.h"
#include "hub/home_base.h"
#include "hub/steal_screen.h"
#include "hub/title_screen.h"
#include "world/world_map.h"

namespace reelfront {
namespace {

// One territory of each climate.
constexpr std::array kSampleBases{Territory::egypt, Territory::usa, Territory::greenland};

// Builds a screen off stage, only to see what it would draw.
template <class T>
void rehearse(const Painter& painter, auto&&... args) {
    const T screen(args...);
    screen.draw(painter, 0);
}

}  // namespace

Scene forecast(Hub& hub) {
    Scene scene;
    const Painter painter(scene);
    hub.screen().draw(painter, 0);
    hub.screen().foresee(painter);

    if (hub.showing<TitleScreen>()) {
        hub.state().tutorialComplete ? rehearse<CommandRoom>(painter, hub) : rehearse<HomeBase>(painter, hub);
    } else if (hub.showing<CommandRoom>()) {
        rehearse<HomeBase>(painter, hub);
        rehearse<WorldMap>(painter, hub);
        rehearse<AttackIntro>(painter, hub);
        if (hub.state().owns(Kind::thief)) rehearse<StealScreen>(painter, hub);
    } else {
        rehearse<CommandRoom>(painter, hub);
    }

    if (hub.showing<AttackIntro>() || (hub.showing<WorldMap>() && hub.run().choosingTerritory)) {
        rehearse<WorldMap>(painter, hub);
        for (const Territory territory : kSampleBases) rehearse<Battlefield>(painter, hub, territory);
        for (const Kind kind : kBaseKinds)
            painter.picture(buildingPicture(kind, Side::enemy, SlotLook::intact));
    }
    return scene;
}

}  // namespace reelfront
