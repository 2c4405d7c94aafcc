#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "game_fixture.h"

namespace reelfront {
namespace {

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

TEST_F(SavedGameTest, EveryFieldSurvivesARestartInItsOwnPlace) {
    startAfresh();
    std::map<std::string, StoreValue> written;
    SeededRandom coin(7);
    for (const Field& field : saveList(state())) {
        const int unique = static_cast<int>(written.size());
        StoreValue value = field.get();
        if (std::holds_alternative<bool>(value)) value = coin.uniform() < 0.5;
        if (std::holds_alternative<std::int32_t>(value)) value = -unique;
        if (std::holds_alternative<double>(value)) value = 1.7e12 + unique + 0.25;
        if (std::holds_alternative<Date>(value)) value = Date(Milliseconds(unique));
        if (std::holds_alternative<std::string>(value)) value = "word " + std::to_string(unique);
        ASSERT_TRUE(field.set(value));
        written[field.key()] = value;
    }
    game->shell().handleKeys(Key::back);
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
    const auto file = nlohmann::ordered_json::parse(readFile(saveFile()));
    Texts keys;
    for (const auto& [key, value] : file.items()) keys.push_back(key);
    Texts expected;
    for (const Field& field : saveList(loaded)) expected.push_back(field.key());
    EXPECT_EQ(keys, expected);
}

TEST_F(SavedGameTest, StoredNumbersConvertAndMissingKeysAreUnset) {
    writeFile(
        saveFile(),
        R"({"cash": 0, "spins": -7.9, "usashield": 4294967299, "ukshield": 1e300, "meshield": 2147483648,
                              "initialDate4SpinsTimestamp": 5, "stranger": [1, 2]})");
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 0);
    EXPECT_EQ(state().spins, -7);
    EXPECT_EQ(land(Territory::usa).shield, 3);
    EXPECT_EQ(land(Territory::uk).shield, 0);
    EXPECT_EQ(land(Territory::me).shield, -2'147'483'648);
    EXPECT_TRUE(std::isnan(state().clocks[ClockId::mine].timeDifference));
    EXPECT_EQ(state().clocks[ClockId::mine].countdown, 0);
    EXPECT_FALSE(game->audio().audible(Channel::music));

    game->shell().game().saveGame();
    EXPECT_EQ(stored("usaState"), "null");
    EXPECT_EQ(stored("initialDate4SpinsTimestamp"), "5.0");
    EXPECT_EQ(stored("stranger"), "[1,2]");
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

TEST_F(SavedGameTest, AValueOfTheWrongTypeIsUnsetOnceTheFileHasBeenCopiedAside) {
    const std::string original = R"({"cash": 5, "spins": "many", "musicOn": 1, "usaState": {}})";
    writeFile(saveFile(), original);
    disk.full = true;
    launch();
    EXPECT_THROW(game->tick(), StoreError);
    game->shell().handleClose();
    EXPECT_EQ(readFile(saveFile()), original);

    disk.full = false;
    launch();
    game->tick();
    EXPECT_EQ(state().cash, 5);
    EXPECT_EQ(state().spins, 0);
    EXPECT_FALSE(state().musicOn);
    EXPECT_EQ(readFile(saveFile().string() + ".damaged-1"), original);
    EXPECT_THAT(log.str(), HasSubstr("copied aside"));
}

TEST_F(SavedGameTest, NothingSavesOrResetsBeforeTheLoad) {
    startAfresh({}, 777);
    game->shell().handleKeys(Key::back);
    const std::string before = readFile(saveFile());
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
