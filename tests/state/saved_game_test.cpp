/*
 * Saves and reloads games in a data folder and compares the file, the state and the log. Many
 * tests take the same path: a game is saved, its file is edited or its disk is made to fail, and
 * launch opens it again. The load comes with a tick after the launch, so the stored game is
 * checked only once that tick has run. The back key and saveGame serve to write the file. Two
 * short tests at the end check the format of numbers and the rounding of a clock's countdown.
 */
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "game_fixture.h"

namespace reelfront {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using SavedGameTest = GameTest;

TEST_F(SavedGameTest, AFirstRunIsANewGameThatIsStoredOnlyAtASavePoint) {
    launch();
    game->tick(3);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    game->shell().handleKeys(Key::back);

    const auto file = nlohmann::json::parse(readFile(saveFile()));
    std::map<std::string, int> values;
    int shields = 0;
    for (const auto& [key, value] : file.items()) {
        // An integer is also a number to the JSON library, so it has to be asked for first;
        // otherwise the integers would be counted as reals. Words and booleans are counted by
        // their JSON text, so a word keeps its quotes.
        ++values[value.is_number_integer() ? "integer"
                 : value.is_number()       ? "real"
                 : value.is_object()       ? "date"
                                           : value.dump()];
        if (key.ends_with("shield")) shields += value.get<int>();
    }
    // 401 enemy buildings, 6 on the practice base, 2 switches; the home and practice bases are all "full".
    const std::map<std::string, int> expected{
        {"integer", 54},        {"real", 8},       {"date", 8},
        {"true", 401 + 6 + 2},  {"false", 290},    {"\"full\"", 401 + 27},
        {"\"destroyed\"", 210}, {"\"peace\"", 47}, {"\"incomplete\"", 7},
        {"\"no\"", 4}};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(file.size(), 1465u);
    EXPECT_EQ(shields, 44 + 1);
    EXPECT_EQ(file["cash"], 102'000);
    EXPECT_EQ(file["spins"], 50);
    EXPECT_EQ(file["countdown4Mine"], 100);
    EXPECT_EQ(file["germanysiloOwned"], true);
    EXPECT_EQ(file["germanynuke"], "destroyed");
    EXPECT_EQ(file["collectedmeCash"], false);
    EXPECT_EQ(file["MEXtechcenterOwned"], false);
}

// Gives each field a value that, booleans aside, tells its place in the save list, then loads the
// file into a fresh state. Two fields that had changed places would each show the other's value.
TEST_F(SavedGameTest, EveryFieldSurvivesARestartInItsOwnPlace) {
    startAfresh();
    std::map<std::string, StoreValue> written;
    SeededRandom coin(7);
    for (const Field& field : saveList(state())) {
        // The size of the map before the insert is the field's place in the list, 0 for the first
        // and 1 for the second, as long as no key comes twice.
        const int unique = static_cast<int>(written.size());
        StoreValue value = field.get();
        if (std::holds_alternative<bool>(value)) value = coin.uniform() < 0.5;
        // The counts and shields are held to 0 and more; other integers may go below 0.
        const bool held = field.key() == "cash" || field.key() == "spins" || field.key().ends_with("shield");
        if (std::holds_alternative<std::int32_t>(value)) value = held ? unique : -unique;
        if (std::holds_alternative<double>(value)) value = 1.7e12 + unique + 0.25;
        if (std::holds_alternative<Date>(value)) value = Date(Milliseconds(unique));
        if (std::holds_alternative<std::string>(value)) value = "word " + std::to_string(unique);
        ASSERT_TRUE(field.set(value));
        written[field.key()] = value;
    }
    game->shell().handleKeys(Key::back);
    // The game goes before a second store opens its folder, so the values compared below come from
    // the file.
    game.reset();

    const Log quiet(log, false);
    FileStore store(folder.path(), kStoreName, disk, quiet);
    GameState loaded;
    SavedGame savedGame(loaded, store, SystemClock());
    savedGame.load();
    for (const Field& field : saveList(loaded))
        EXPECT_TRUE(field.get() == written.at(field.key())) << field.key();
    EXPECT_EQ(loaded.clocks[ClockId::spins].timeDifference, 2);

    // Saved again after a load, the file still lists the keys in the order of the save.
    savedGame.save();
    // A plain json object sorts its keys, so ordered_json is needed to see their order in the
    // file.
    const auto file = nlohmann::ordered_json::parse(readFile(saveFile()));
    Texts keys;
    for (const auto& [key, value] : file.items()) keys.push_back(key);
    Texts expected;
    for (const Field& field : saveList(loaded)) expected.push_back(field.key());
    EXPECT_EQ(keys, expected);
}

// Four shields are out of range and several keys are missing. The report names one shield and
// counts the 3 others, so a missing key such as spins is not among the values called amiss.
TEST_F(SavedGameTest, StoredNumbersConvertAndMissingKeysAreUnset) {
    writeFile(
        saveFile(),
        R"({"cash": 0, "tutorialComplete": true, "franceshield": -7.9, "usashield": 4294967299, "ukshield": 1e300,
            "meshield": 2147483648, "initialDate4SpinsTimestamp": 5, "stranger": [1, 2]})");
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 0);
    EXPECT_EQ(state().spins, 0);
    // A shield, like a count, is held to 0 up to the largest 32-bit integer, and the file is kept first.
    EXPECT_EQ(land(Territory::france).shield, 0);
    // The stored number is 2^32 + 3, which would become 3 if its upper bits were cut off.
    EXPECT_EQ(land(Territory::usa).shield, 2'147'483'647);
    EXPECT_EQ(land(Territory::uk).shield, 2'147'483'647);
    EXPECT_EQ(land(Territory::me).shield, 2'147'483'647);
    EXPECT_TRUE(std::isnan(state().clocks[ClockId::spins].newTimestamp));
    EXPECT_FALSE(game->audio().audible(Channel::music));
    EXPECT_THAT(log.str(), AllOf(HasSubstr("\"usashield\" holds 4,294,967,299, not a whole number from 0 to "
                                           "2,147,483,647"),
                                 HasSubstr("and 3 other values are amiss")));
    EXPECT_TRUE(fs::exists(saveFile().string() + ".damaged-1"));
    log.str("");

    game->shell().game().saveGame();
    // Saved again, an unset word becomes null, the 5 given for a real is written as 5.0, and a key
    // the game does not know is kept.
    EXPECT_EQ(stored("usaState"), "null");
    EXPECT_EQ(stored("initialDate4SpinsTimestamp"), "5.0");
    EXPECT_EQ(stored("stranger"), "[1,2]");
    EXPECT_EQ(stored("usashield"), "2147483647");
    EXPECT_EQ(log.str(), "");

    game->shell().game().clearGame();
    EXPECT_THAT(readFile(saveFile()), testing::Not(HasSubstr("stranger")));
}

TEST_F(SavedGameTest, AStoreWithoutCashIsAFirstRun) {
    writeFile(saveFile(), R"({"spins": 3})");
    launch();
    game->tick();
    EXPECT_EQ(state().spins, 50);
}

// What the load cannot take as it stands, it mends or replaces with a new game; but first it keeps the file
// aside, unless the game was one that the start button replaces anyway.
TEST_F(SavedGameTest, AGameThatLosesAValueOrLoadsAsNewIsCopiedAsideFirst) {
    struct Case {
        const char* key;
        const char* value;  // as JSON; none removes the key
        bool copied;
        // What the state holds after the load and before the start button is pressed. With
        // tutorialComplete missing, the old 777 and 20 are still there at that point.
        std::int32_t cash, spins;
        bool newGameAtStart;
    };
    // A number out of range moves to the nearest bound, so 3000000000 gives 2147483647 and -5
    // gives 0, while a fraction is cut off, 12.5 to 12. The bounds themselves are in order and
    // cause no copy.
    const Case cases[] = {
        {"cash", nullptr, true, 102'000, 50, true},
        {"cash", "null", true, 102'000, 50, true},
        {"tutorialComplete", nullptr, true, 777, 20, true},
        {"tutorialComplete", "null", true, 777, 20, true},
        {"tutorialComplete", "1", true, 777, 20, true},
        {"cash", "3000000000", true, 2'147'483'647, 20, false},
        {"cash", "-5", true, 0, 20, false},
        {"spins", "-3", true, 777, 0, false},
        {"spins", "12.5", true, 777, 12, false},
        {"spins", R"({"real": "NaN"})", true, 777, 0, false},
        {"usashield", "10000000000", true, 777, 20, false},
        {"MEXshield", "-5", true, 777, 20, false},
        {"cash", "2147483647", false, 2'147'483'647, 20, false},
        {"cash", "0", false, 0, 20, false},
        // A clock without a start starts again at the load; that loses nothing worth a copy.
        {"initialDate4SpinsTimestamp", nullptr, false, 777, 20, false},
        {"initialDate4BonusTimestamp", R"({"real": "NaN"})", false, 777, 20, false},
        {"initialDate4MineTimestamp", R"({"real": "-Infinity"})", false, 777, 20, false},
        {"initialDate4NewsTimestamp", "\"soon\"", true, 777, 20, false},
    };
    startAfresh({}, 777);
    state().spins = 20;
    game->shell().handleKeys(Key::back);
    const auto played = nlohmann::ordered_json::parse(readFile(saveFile()));
    const fs::path copy = saveFile().string() + ".damaged-1";

    for (const bool midTutorial : {false, true}) {
        for (const Case& test : cases) {
            const bool aboutTheTutorial = std::string_view(test.key) == "tutorialComplete";
            // The mid-tutorial runs set tutorialComplete to false below, which would overwrite the
            // value under test.
            if (midTutorial && aboutTheTutorial) continue;
            SCOPED_TRACE(std::string(test.key) + ": " + (test.value ? test.value : "none") +
                         (midTutorial ? ", mid-tutorial" : ""));
            auto file = played;
            if (test.value) {
                file[test.key] = nlohmann::json::parse(test.value);
            } else {
                file.erase(test.key);
            }
            if (midTutorial) file["tutorialComplete"] = false;
            const std::string original = file.dump(0);
            // A copy left by an earlier case would pass for this one's, and would hold the name
            // that ends in -1.
            fs::remove(copy);
            writeFile(saveFile(), original);
            log.str("");

            launch();
            game->tick();
            if (!midTutorial) {
                EXPECT_EQ(state().cash, test.cash);
                EXPECT_EQ(state().spins, test.spins);
            }
            for (const WallClock& clock : state().clocks) EXPECT_FALSE(std::isnan(clock.timeDifference));
            const bool copied = test.copied && !midTutorial;
            EXPECT_EQ(fs::exists(copy), copied);
            if (copied) {
                EXPECT_EQ(readFile(copy), original);
                EXPECT_THAT(log.str(), AllOf(HasSubstr(test.key), HasSubstr("kept as " + copy.string())));
            } else {
                EXPECT_EQ(log.str(), "");
            }

            game->press("startbtn");
            const bool newGame = test.newGameAtStart || midTutorial;
            EXPECT_EQ(!state().tutorialComplete, newGame);
            if (newGame) {
                EXPECT_EQ(state().cash, 102'000);
            }
            // The start button may replace the game but not the copy, which must still hold the
            // original byte for byte.
            EXPECT_EQ(fs::exists(copy) && readFile(copy) == original, copied);
        }
    }
}

TEST_F(SavedGameTest, AValueOfTheWrongTypeIsUnsetOnceTheFileHasBeenCopiedAside) {
    const std::string original =
        R"({"cash": 5, "tutorialComplete": true, "spins": "many", "musicOn": 1, "usaState": {}})";
    writeFile(saveFile(), original);
    // With no room for a copy, going on would put the one file there is at risk, so the load
    // throws, and closing the game must leave that file as it was.
    disk.full = true;
    launch();
    // What went wrong, why the game stops, and what to do.
    EXPECT_THAT([this] { game->tick(); },
                testing::ThrowsMessage<StoreError>(
                    AllOf(HasSubstr("\"spins\" holds a value of the wrong type"),
                          HasSubstr("no copy of the file could be kept"), HasSubstr("No space left"),
                          HasSubstr("once it can write in " + folder.path().string()))));
    game->shell().handleClose();
    EXPECT_EQ(readFile(saveFile()), original);

    disk.full = false;
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 5);
    EXPECT_EQ(state().spins, 0);
    EXPECT_FALSE(state().musicOn);
    EXPECT_EQ(readFile(saveFile().string() + ".damaged-1"), original);
    EXPECT_THAT(log.str(),
                HasSubstr("\"spins\" holds a value of the wrong type, and 2 other values are amiss, so the "
                          "game goes on without it"));
}

// A key given twice is read as its last value, but which of them was meant is unknown.
TEST_F(SavedGameTest, AFileThatGivesAKeyTwiceIsCopiedAsideFirst) {
    startAfresh({}, 777);
    game->shell().handleKeys(Key::back);
    std::string veteran = readFile(saveFile());
    // Placed before the closing brace, the additions come last and are the values read. With
    // tutorialComplete read as false the game would count as mid-tutorial and get no copy, so the
    // doubled key itself has to call for one.
    veteran.insert(veteran.rfind('}'), ",\"tutorialComplete\": false, \"cash\": 5, \"cash\": 6\n");
    writeFile(saveFile(), veteran);
    launch();
    game->tick();
    const fs::path copy = saveFile().string() + ".damaged-1";
    EXPECT_EQ(readFile(copy), veteran);
    EXPECT_THAT(log.str(), AllOf(HasSubstr("\"tutorialComplete\" is stored more than once, and 1 other value "
                                           "is amiss, so the start button begins a new game"),
                                 HasSubstr("kept as " + copy.string())));
    EXPECT_EQ(state().cash, 6);
    game->press("startbtn");
    EXPECT_FALSE(state().tutorialComplete);

    // Mid-tutorial, the start button replaces the game whatever it holds.
    fs::remove(copy);
    std::string learner = readFile(saveFile());
    learner.insert(learner.rfind('}'), ",\"cash\": 5\n");
    writeFile(saveFile(), learner);
    launch();
    game->tick();
    EXPECT_FALSE(fs::exists(copy));
}

// The load refuses a file of more than 4 MiB, so a save must never write one, however much the file that was
// opened held besides the game.
TEST_F(SavedGameTest, AFileJustUnderTheLimitIsSavedSoThatItLoadsAgain) {
    constexpr std::size_t kLimit = 4 << 20;
    startAfresh({}, 777);
    game->shell().handleKeys(Key::back);
    auto file = nlohmann::ordered_json::parse(readFile(saveFile()));
    for (int i = 1; i <= 3; ++i)
        file["bulk" + std::to_string(i)] = std::string(1 << 20, static_cast<char>('a' + i));
    // The key goes in empty first, so that its name, quotes and comma are part of the size taken
    // next. Each z then adds one byte, which brings the file to 4194304 - 10 = 4194294 bytes.
    file["bulk4"] = "";
    const std::size_t room = kLimit - 10 - file.dump().size();
    file["bulk4"] = std::string(room, 'z');
    const std::string original = file.dump();
    ASSERT_EQ(original.size(), kLimit - 10);
    writeFile(saveFile(), original);

    launch();
    game->tick();
    EXPECT_EQ(log.str(), "");
    game->press("startbtn");
    // Ten bytes of room are too few for this save to carry over what was opened, so it leaves out
    // a key, and the file has to be copied aside before it is replaced.
    game->shell().game().saveGame();
    const fs::path copy = saveFile().string() + ".damaged-1";
    EXPECT_LE(readFile(saveFile()).size(), kLimit);
    // EXPECT_TRUE keeps a failure from printing two files of some 4 MiB, as EXPECT_EQ would.
    EXPECT_TRUE(readFile(copy) == original);
    EXPECT_THAT(log.str(), AllOf(HasSubstr("it leaves out 1 key that the game does not use"),
                                 HasSubstr("kept as " + copy.string())));

    // The smaller file must settle: saved and loaded once more, it brings no report and no second
    // copy.
    log.str("");
    game->shell().game().saveGame();
    launch();
    game->tick();
    EXPECT_EQ(log.str(), "");
    EXPECT_FALSE(fs::exists(saveFile().string() + ".damaged-2"));
    EXPECT_TRUE(state().tutorialComplete);
    EXPECT_EQ(state().cash, 777);
    const auto saved = nlohmann::json::parse(readFile(saveFile()));
    EXPECT_EQ(saved.size(), 1465u + 3);
    EXPECT_TRUE(saved.at("bulk3") == file["bulk3"]);
}

TEST_F(SavedGameTest, NothingSavesOrResetsBeforeTheLoad) {
    startAfresh({}, 777);
    game->shell().handleKeys(Key::back);
    const std::string before = readFile(saveFile());
    // No tick is asked for after this launch, so the load has not come, and a save now would put
    // an unloaded state over the stored game.
    launch();
    game->tap("startbtn");
    game->shell().handleDeactivate();
    EXPECT_TRUE(game->shell().hasQuit());
    EXPECT_EQ(readFile(saveFile()), before);
}

TEST_F(SavedGameTest, AFailedSaveSaysSoKeepsTheOldGameAndIsMadeGoodByTheNext) {
    startAfresh({}, 777);
    game->shell().game().saveGame();
    disk.full = true;
    // The new game is in memory alone from here on, which is why the file still gives 777 and the
    // next save can write 102000.
    game->shell().game().clearGame();
    game->tick(60);
    EXPECT_EQ(text("saved"), "Not saved");
    EXPECT_GT(frame("saved"), 1);
    EXPECT_THAT(log.str(), HasSubstr("No space left"));
    EXPECT_EQ(stored("cash"), "777");

    disk.full = false;
    game->press("spinBtn");
    EXPECT_EQ(text("saved"), "Saved");
    EXPECT_EQ(stored("cash"), "102000");
}

// Another copy of the game may hold a new folder at the old one's path; this one's saves must not land there.
TEST_F(SavedGameTest, OnceItsFolderIsDeletedTheGameSavesNoMoreAndSaysSo) {
    startAfresh({}, 777);
    fs::remove_all(folder.path());
    Disk otherDisk;
    const Log quiet(log, false);
    // Making this store puts a new folder at the old path, so a check that the path exists would
    // not be enough to notice the loss.
    FileStore other(folder.path(), kStoreName, otherDisk, quiet);

    game->press("spinBtn");
    EXPECT_EQ(text("saved"), "Not saved");
    EXPECT_THAT(log.str(),
                HasSubstr("the data folder " + folder.path().string() + " was deleted while the game ran"));
    EXPECT_FALSE(fs::exists(saveFile()));
    game->shell().handleKeys(Key::back);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(NumbersTest, GroupsTheWholePartInThrees) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {1000, "1,000"},
                                                    {2147483647, "2,147,483,647"},
                                                    {-100000, "-100,000"},
                                                    {1234.5678, "1,234.5678"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(formatNumbers(number, true), text);
    EXPECT_EQ(formatNumbers(1000000, false), "1000000");
}

// The elapsed milliseconds are rounded to seconds and taken from 100. Halves go up, not away from
// zero: 1500 counts as 2 and gives 98, while -1500 counts as -1 and gives 101.
TEST(WallClockTest, TheCountdownRoundsHalvesUpward) {
    for (const auto& [elapsed, countdown] :
         {std::pair{499, 100}, {500, 99}, {1500, 98}, {-600, 101}, {-1500, 101}}) {
        WallClock clock;
        clock.timeDifference = elapsed;
        clock.updateCountdown();
        EXPECT_EQ(clock.countdown, countdown) << elapsed;
    }
}

}  // namespace
}  // namespace reelfront
