/*
 * Runs two platform rules over tables of input: which links reach the browser, and which folder
 * holds the player's data.
 */
#include "game_fixture.h"
#include "platform/data_folder.h"

namespace reelfront {
namespace {

TEST(BrowserTest, OpensWebLinksOnly) {
    RecordingDevice device;
    for (const char* link :
         {"file:///etc/passwd", "-https://a", "", "https://a b", "https://a\nb", "javascript:1"}) {
        EXPECT_FALSE(device.openLink(link)) << link;
    }
    EXPECT_TRUE(device.openLink("https://example.org/?a=b&c"));
    // Only the accepted link was recorded, so the refused ones were stopped before they could be
    // opened.
    EXPECT_THAT(device.links, ElementsAre("https://example.org/?a=b&c"));
}

TEST(DataFolderTest, IsAbsoluteWhereverTheGameIsStartedFrom) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    // A relative or empty XDG_DATA_HOME counts as unset and falls back to .local/share under the
    // home folder. Without an absolute home either, there is no folder at all.
    const Case cases[] = {
        {"/data", "/home/ann", "/data"},
        {nullptr, "/home/ann", "/home/ann/.local/share"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {"data", "/home/ann", "/home/ann/.local/share"},
        {"./data", "/home/ann", "/home/ann/.local/share"},
        {"", "", std::nullopt},
        {"data", "ann", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "unset") << ", " << (c.home ? c.home : "unset");
    }
}

}  // namespace
}  // namespace reelfront
