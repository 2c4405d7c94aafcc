/*
 * Drives the game through runCommand with text commands and compares the JSON replies. The first
 * test is one long session in which each command acts on the state left by those before it. The
 * second gives malformed or impossible commands to a fresh game and expects an error for each,
 * with the cash left as it was.
 */
#include "game_fixture.h"
#include "playtest/commands.h"

namespace reelfront {
namespace {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, AnswersEachCommandAsScriptsExpect) {
    launch();
    const std::string picture = folder.path() / "a picture.png";
    // Order matters. spinBtn refuses a tap until the touch at 360, 1140, the centre of startbtn
    // (160 + 400 / 2, 1078 + 124 / 2), has left the title. The wait of -250 shows in the stored
    // spin time, 250 below 1700000000000.
    const std::pair<std::string, const char*> script[] = {
        {"screen", R"("title")"},
        {"get timeDifference4Bonus", "null"},
        {"tick 1", "null"},
        {"tappable", R"([{"path":"startbtn","x":160,"y":1078,"w":400,"h":124}])"},
        {"set tutorialComplete true", "null"},
        {"set tutorialStarted true", "null"},
        {"set usaState \"under siege\"", "null"},
        {"get usaState", R"("under siege")"},
        {"set initialDate4Mine 1600000000000", "null"},
        {"get initialDate4Mine", "1600000000000"},
        {"get targetedCountry", R"("none")"},
        {"get ksaCash", "30000"},
        {"tap spinBtn", "false"},
        {"look spinBtn", R"({"shown":false,"frame":null,"label":null,"text":null})"},
        {"touch 360 1140", "null"},
        {"wait -250", "null"},
        {"random 0.12 0.5", "null"},
        {"tap spinBtn", "true"},
        {"tick 60", "null"},
        {"get newDate4SpinsTimestamp", "1699999999750"},
        {"look wheel", R"({"shown":true,"frame":5,"label":null,"text":null})"},
        {"look cashTxt", R"({"shown":true,"frame":null,"label":null,"text":"$102,100"})"},
        {"sounds", R"(["btndwnbSound","btnupSound","rollstartSound","rollendSound","coinsloSound"])"},
        {"video ready", "null"},
        {"shot " + picture, "null"},
        {"back", "true"},
    };
    for (const auto& [command, value] : script) {
        EXPECT_EQ(runCommand(*game, command), R"({"ok":true,"value":)" + std::string(value) + "}") << command;
    }
    // The file name has a space in it, so this also proves that shot takes the rest of the line as
    // its path.
    EXPECT_THAT(readFile(picture), testing::StartsWith("\x89PNG"));
}

TEST_F(PlaytestTest, RefusesNonsenseAndChangesNothing) {
    startAfresh();
    for (const char* command :
         {"", "dance", "get nothing", "set cash", "set cash {", "set cash \"x\"", "tick -1", "tick x",
          "random 1", "wait 1e99", "touch 1", "video maybe", "shot /no/such/folder.png"}) {
        // Only the start of the reply is fixed, which leaves the wording of each error free to
        // change.
        EXPECT_THAT(runCommand(*game, command), testing::StartsWith(R"({"ok":false,"error":")")) << command;
    }
    EXPECT_EQ(state().cash, 102'000);
}

}  // namespace
}  // namespace reelfront
