#include "game_fixture.h"
#include "stage/painter.h"

namespace reelfront {
namespace {

TEST(BrowserTest, OpensWebLinksOnly) {
    RecordingDevice device;
    for (const char* link :
         {"file:///etc/passwd", "-https://a", "", "https://a b", "https://a\nb", "javascript:1"}) {
        EXPECT_FALSE(device.openLink(link)) << link;
    }
    EXPECT_TRUE(device.openLink("https://example.org/?a=b&c"));
    EXPECT_THAT(device.links, ElementsAre("https://example.org/?a=b&c"));
}

TEST(CanvasTest, LetterboxesAndLeavesNoSeamBetweenBackdropsAtAnySize) {
    const Color letterbox = Color::rgb(0x101B26);
    for (const Size window : {Size{1000, 500}, Size{433, 1000}, Size{1001, 1777}}) {
        sdl::OffscreenCanvas canvas(window);
        Scene scene;
        Painter(scene).picture({"map/sea_1"}, {.at = {0, 640}});
        Painter(scene).picture({"map/sea_2"}, {.at = {720, 640}});
        canvas.show(scene);

        const float scale = std::min(window.width / 720, window.height / 1280);
        const int nearTop = static_cast<int>(window.height / 2 - 600 * scale);
        int lit = 0;
        for (int x = 0; x < static_cast<int>(window.width); ++x)
            lit += canvas.colorAt(x, nearTop).blue > 0x50;
        EXPECT_EQ(lit, static_cast<int>(720 * scale));
        if (window.width < 1001) {
            EXPECT_EQ(canvas.colorAt(0, 0), letterbox);
        }
    }
}

}  // namespace
}  // namespace reelfront
