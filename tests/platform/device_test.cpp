#include "game_fixture.h"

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

}  // namespace
}  // namespace reelfront
