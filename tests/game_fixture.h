// The game on a scratch data folder, and short ways to ask about it.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "playtest/player.h"
#include "playtest/scratch_folder.h"

namespace reelfront {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Counts the saves, and can be made to refuse them. It skips the sync, which only slows a test down.
class WatchedDisk : public Disk {
public:
    int saves = 0;
    bool full = false;

protected:
    int sync(int) override { return 0; }
    ssize_t write(int fd, std::string_view bytes) override;
    int renameAt(int folder, const char* from, const char* to) override;
};

class GameTest : public testing::Test {
protected:
    // Kills the game, if it is running, and starts it again after `away`: title screen, no tick run.
    void launch(Milliseconds away = 0ms);
    // A new game with the tutorial behind it, in the command room.
    void startAfresh(const std::vector<Kind>& owned = {}, std::int32_t cash = 102'000);
    // Leaves by the BACK key, and taps start after `away`.
    void comeBackAfter(Milliseconds away);

    GameState& state() { return game->state(); }
    RunState& run() { return game->shell().game().run(); }
    TerritoryRecord& land(Territory territory) { return state().territories[territory]; }
    void raze(Territory territory, KindSet spared = {});

    // These fail the test if there is no such object, so that a misspelt name cannot pass for a hidden one.
    Look look(std::string_view path);
    int frame(std::string_view path) { return look(path).frame.value_or(0); }
    std::string label(std::string_view path) { return look(path).label.value_or(""); }
    std::string text(std::string_view path) { return look(path).text.value_or(""); }
    bool shown(std::string_view path) { return look(path).shown; }
    bool exists(std::string_view path) { return game->shell().stage().find(path) != nullptr; }

    // What a tap plays, and how often it saves. It runs no tick.
    struct Effects {
        Texts sounds;
        int saves;
    };
    Effects tap(std::string_view path);

    std::filesystem::path saveFile() const { return folder.path() / "myyySharedObject.json"; }
    // A key's value in the save file, as JSON.
    std::string stored(const std::string& key) const;

    ScratchFolder folder;
    WatchedDisk disk;
    std::ostringstream log;
    DriverOptions options{.dataDir = folder.path(), .log = &log, .disk = &disk};
    std::optional<Player> game;
};

}  // namespace reelfront
