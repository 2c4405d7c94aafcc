/*
 * Walks through the sights of the gallery's tour and checks that each can be drawn, that its text
 * and controls are large enough, and that it comes to rest unless it is marked as in motion.
 * Drawing is itself a check, since the canvas throws on art it cannot find. Sizes are in canvas
 * units, not in the pixels of the small canvases used here.
 */
#include "gallery/tour.h"
#include "game_fixture.h"

namespace reelfront {
namespace {

using LayoutTest = GameTest;

TEST_F(LayoutTest, EverySightDrawsAndItsControlsFitAFingerWithoutOverlapping) {
    launch();
    sdl::OffscreenCanvas canvas({180, 320});
    takeTour(*game, [&](const Sight& sight) {
        SCOPED_TRACE(sight.name);
        const Scene scene = game->shell().stage().scene(0);
        canvas.show(scene);
        for (const Drawable& item : scene) {
            const auto* words = std::get_if<Lettering>(&item.what);
            EXPECT_TRUE(!words || words->style.size >= 24) << words->text;
        }

        const auto controls = game->tappable();
        for (const Control& control : controls) {
            const bool onMap = control.path.ends_with("Pin") ||
                               (control.path.ends_with("CashBtn") && sight.name.starts_with("map"));
            EXPECT_GE(std::min(control.area.width, control.area.height), onMap ? 72 : 96) << control.path;
            EXPECT_EQ(control.area.intersection(kCanvas), control.area) << control.path;
            // Pointers into the vector stop this loop at the control itself, so three controls
            // give the pairs 1-0, 2-0 and 2-1, with none compared twice or with itself.
            for (const Control* other = controls.data(); other != &control; ++other) {
                EXPECT_TRUE(control.area.intersection(other->area).empty())
                    << control.path << " and " << other->path;
            }
        }
    });
}

TEST_F(LayoutTest, EveryAnimationComesToAFullStop) {
    launch();
    takeTour(*game, [&](const Sight& sight) {
        if (sight.inMotion) return;
        game->tick(130);
        const Scene atRest = game->shell().stage().scene(0);
        game->tick();
        // A blend of 0.5 lies between two ticks, so it would show a thing that is still moving.
        EXPECT_TRUE(game->shell().stage().scene(0.5f) == atRest) << sight.name;
    });
}

TEST_F(LayoutTest, EveryFlagAndEveryLookOfTheMapExists) {
    Scene scene;
    for (const Territory id : kTerritories) Painter(scene).picture({std::string(infoOf(id).flag)});
    sdl::OffscreenCanvas canvas({90, 160});
    EXPECT_NO_THROW(canvas.show(scene));
    for (const TerritoryState look : valuesOf<TerritoryState>()) {
        startAfresh();
        for (TerritoryRecord& territory : state().territories) territory.state = look;
        game->press("worldBtn");
        EXPECT_NO_THROW(canvas.show(game->shell().stage().scene(0)));
    }
}

}  // namespace
}  // namespace reelfront
