/*
 * Runs the SDL layer with no real screen or sound card: scenes go to an offscreen canvas whose
 * pixels are read back, sounds to SDL's dummy audio driver, and made-up events to a window on the
 * dummy video driver. The environment variables that pick the drivers have to be set before the
 * mixer or the window is made. InputStory turns the window's calls into one string, so their order
 * and number are checked together.
 */
#include <SDL.h>

#include "game_fixture.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"
#include "stage/painter.h"

namespace reelfront {
namespace {

TEST(CanvasTest, LetterboxesAndLeavesNoSeamBetweenBackdropsAtAnySize) {
    const Color letterbox = Color::rgb(0x101B26);
    for (const Size window : {Size{1000, 500}, Size{433, 1000}, Size{1001, 1777}}) {
        sdl::OffscreenCanvas canvas(window);
        Scene scene;
        Painter(scene).picture({"map/sea_1"}, {.at = {0, 640}});
        Painter(scene).picture({"map/sea_2"}, {.at = {720, 640}});
        canvas.show(scene);

        // The picture keeps the shape of 720 by 1280, so the tighter side sets the scale: a window
        // of 1000 by 500 takes 0.39 from its height and shows a picture int(281.25) = 281 pixels
        // wide.
        const float scale = std::min(window.width / 720, window.height / 1280);
        const int nearTop = static_cast<int>(window.height / 2 - 600 * scale);
        // The letterbox has a blue of 0x26, below the 0x50 asked for, so neither a bar nor a dark
        // seam between the backdrops counts as lit.
        int lit = 0;
        for (int x = 0; x < static_cast<int>(window.width); ++x)
            lit += canvas.colorAt(x, nearTop).blue > 0x50;
        EXPECT_EQ(lit, static_cast<int>(720 * scale));
        // At 1001 by 1777 the picture is 999.6 pixels wide, which leaves less than one pixel at
        // each side, so the corner need not be plain letterbox.
        if (window.width < 1001) {
            EXPECT_EQ(canvas.colorAt(0, 0), letterbox);
        }
    }
}

TEST(CanvasTest, ForecastsRightOrWrongDoNotChangeThePicture) {
    const auto sceneOf = [](std::initializer_list<const char*> backdrops) {
        Scene scene;
        for (const char* art : backdrops) Painter(scene).picture({art}, {.at = kCanvas.centre()});
        return scene;
    };
    const Scene room = sceneOf({"room/scene", "title/logo"});
    const Scene others = sceneOf({"map/sea_1", "map/sea_2", "map/sea_3", "theft/scene"});
    sdl::OffscreenCanvas cold({90, 160});
    cold.show(room);

    sdl::OffscreenCanvas busy({90, 160});
    // Missing art in a forecast must not throw, though the last check shows that showing it does.
    busy.prepare(sceneOf({"no/such_art", "room/scene"}));
    busy.show(room);
    busy.prepare({});
    busy.show(others);
    busy.show({});  // more than is kept spare, so the room is dropped
    busy.prepare(room);
    busy.show(room);
    for (int y = 0; y < 160; ++y) ASSERT_EQ(busy.colorAt(y / 2, y), cold.colorAt(y / 2, y)) << y;
    EXPECT_THAT([&] { busy.show(sceneOf({"no/such_art"})); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("such_art")));
}

TEST(MixerTest, EverySoundDecodesAndOneThatDoesNotIsOnlyReported) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ostringstream warnings;
    const Log log(warnings, false);
    const sdl::Assets assets;
    sdl::Mixer mixer(assets, log);
    const GameState state;
    Sounds sounds(mixer, state);
    for (const Sound sound : valuesOf<Sound>()) sounds.play(sound);
    sounds.restartMusic();
    EXPECT_EQ(warnings.str(), "");
    mixer.play("nothingSnd", Channel::effects);
    EXPECT_THAT(warnings.str(), HasSubstr("nothingSnd"));
}

struct InputStory : InputListener {
    void handlePress(Point point) override {
        story += "press " + std::to_string(std::lround(point.y / 100)) + ", ";
    }
    void handleRelease(Point) override { story += "release, "; }
    void handleKeys(Key key) override { story += key == Key::back ? "back, " : "key, "; }
    void handleActivate() override { story += "activate, "; }
    void handleDeactivate() override { story += "deactivate, "; }
    void handleClose() override { story += "close, "; }

    std::string story;
};

TEST(WindowTest, ATouchIsOneTapAndLosingTheFocusIsNotLeaving) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    const sdl::Assets assets;
    sdl::Window window(assets);
    // The mouse events marked SDL_TOUCH_MOUSEID repeat the touch and would make it two taps.
    // Finger 2 never went down, so its release must not end the press of finger 1. The right
    // button and the lost focus add nothing to the story.
    const SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = 0.5f, .y = 0.25f}},
        {.tfinger = {.type = SDL_FINGERUP, .fingerId = 2}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.tfinger = {.type = SDL_FINGERUP, .fingerId = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}},
        {.type = SDL_APP_WILLENTERBACKGROUND},
    };
    for (SDL_Event event : events) SDL_PushEvent(&event);
    InputStory input;
    for (int pump = 0; pump < 3; ++pump) window.pumpEvents(input, 0ms);
    EXPECT_EQ(input.story, "press 3, release, back, deactivate, ");
}

}  // namespace
}  // namespace reelfront
