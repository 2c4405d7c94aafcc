/*
 * Sets a game on the scratch folder to a known state and measures what one tap does to it.
 * Starting afresh and coming back both go through launch, which builds a new player from options.
 * A tap's effects are read from the player's sounds and from the save counter, which the disk
 * raises at each rename.
 */
#include "game_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace reelfront {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ssize_t WatchedDisk::write(int fd, std::string_view bytes) {
    if (!full) return Disk::write(fd, bytes);
    errno = ENOSPC;
    return -1;
}

int WatchedDisk::renameAt(int folder, const char* from, const char* to) {
    ++saves;
    return Disk::renameAt(folder, from, to);
}

void GameTest::launch(Milliseconds away) {
    // The time has to be read before reset destroys the player. With no player running, away has
    // no effect.
    if (game) options.now = game->clock().now() + away;
    game.reset();
    game.emplace(options);
}

void GameTest::startAfresh(const std::vector<Kind>& owned, std::int32_t cash) {
    std::filesystem::remove(saveFile());
    launch();
    game->tick();
    state().tutorialComplete = state().tutorialStarted = true;
    state().cash = cash;
    for (const Kind kind : owned) state().home[kind].owned = true;
    game->press("startbtn");
    game->sounds();
}

void GameTest::comeBackAfter(Milliseconds away) {
    game->shell().handleKeys(Key::back);
    launch(away);
    game->tick();
    // Leaves out saves made up to the first tick, so a test counts from the press of startbtn.
    disk.saves = 0;
    game->press("startbtn");
}

void GameTest::raze(Territory territory, KindSet spared) {
    for (const Kind kind : kBaseKinds) {
        if (!spared.contains(kind)) land(territory).buildings[kind].condition = BuildingState::destroyed;
    }
}

Look GameTest::look(std::string_view path) {
    EXPECT_TRUE(exists(path)) << path;
    return game->look(path);
}

GameTest::Effects GameTest::tap(std::string_view path) {
    game->waitUntil([&] { return game->canTap(path); }, path);
    // Whatever sounded or was saved during the wait must not count as the tap's.
    game->sounds();
    const int before = disk.saves;
    game->tap(path);
    return {game->sounds(), disk.saves - before};
}

std::string GameTest::stored(const std::string& key) const {
    return nlohmann::json::parse(readFile(saveFile())).at(key).dump();
}

}  // namespace reelfront
