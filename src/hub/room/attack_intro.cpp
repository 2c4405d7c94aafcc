/*
 * Plays a 30-frame banner over a lookalike of the command room, then moves on to the world map
 * with choosingTerritory set. setUp() starts the timeline, and its last frame calls
 * beginAttackMode().
 */
#include "hub/room/attack_intro.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kLastFrame = 30;

}  // namespace

AttackIntro::AttackIntro(Game& game)
    : MachineRoom(game.state()), game_(game), intro_(popups_.add<Clip>("", kLastFrame)) {
    intro_.onFrame(kLastFrame, [this] { beginAttackMode(); });

    // The reel's own screen ends the moment it stops on "attack", so this one lets it come to rest.
    scenery_.add<ReelStrip>(game.state(), [](Moment moment) {
        return StripPose{.place = bounceAfterStop(moment.age), .lights = StripPose::Lights::flashing};
    });
    // Only the faces of the two buttons, with no tap handlers.
    addSpinButtonFace(scenery_.add().at(kSpinButton.centre()));

    ui::buttonFace(scenery_.add().at(kPlusSpinsPlace), kPlusSpinsLook);

    intro_.add<Drawing>([this](const Painter& painter, Moment moment) {
        painter.fill(kCanvas, theme::kDim.faded(progress(intro_.playhead(moment), 2, 10)));
    });
    // Waits one canvas width to the left until frame 5, rests at 0 from 12 to 26, and is one width
    // to the right by 30.
    Node& banner = ui::picture(intro_, "scene/attack", {360, 620}).moving([this](Moment moment) {
        const float time = intro_.playhead(moment);
        const float arrival = easeOut(progress(time, 5, 12));
        return Pose{.at = {kCanvas.width * (arrival - 1 + easeIn(progress(time, 26, kLastFrame))), 0}};
    });
    ui::label(banner, "Attack!", theme::heading(98), {0, 130}).moving([this](Moment moment) {
        return Pose{.scale = 1 + 0.25f * arch(progress(intro_.playhead(moment), 11, 17)), .turn = -2};
    });
}

void AttackIntro::setUp() {
    spinbubble().spinupNextTick();
    intro_.play();
}

// The flag is set before the change of screen, so that the map can already read it. This object
// must outlive goTo(), since intro_ is used after it.
void AttackIntro::beginAttackMode() {
    game_.tutorialStep();
    game_.run().choosingTerritory = true;
    game_.goTo(ScreenId::worldMap);
    intro_.stop();
}

}  // namespace reelfront
