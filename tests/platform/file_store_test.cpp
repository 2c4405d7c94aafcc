#include "platform/file_store.h"

#include <cmath>
#include <functional>
#include <limits>

#include "game_fixture.h"

namespace reelfront {
namespace {

namespace fs = std::filesystem;

// Fails its nth system call, and writes only a few bytes at a time.
class FailingDisk : public Disk {
public:
    int failAt = 0;
    bool takesNothing = false;  // every write returns 0
    std::string calls;

protected:
    int openAt(int folder, const char* name, int flags) override {
        return fails('o') ? -1 : Disk::openAt(folder, name, flags);
    }
    int unlinkAt(int folder, const char* name, int flags) override {
        return fails('u') ? -1 : Disk::unlinkAt(folder, name, flags);
    }
    ssize_t write(int fd, std::string_view bytes) override {
        if (takesNothing) return 0;
        return fails('w') ? -1 : Disk::write(fd, bytes.substr(0, 8));
    }
    int sync(int fd) override { return fails('s') ? -1 : Disk::sync(fd); }
    int close(int fd) override { return Disk::close(fd) != 0 || fails('c') ? -1 : 0; }
    int renameAt(int folder, const char* from, const char* to) override {
        return fails('r') ? -1 : Disk::renameAt(folder, from, to);
    }

private:
    bool fails(char call) {
        calls += call;
        errno = EIO;
        return std::ssize(calls) == failAt;
    }
};

class FileStoreTest : public testing::Test {
protected:
    FileStore open() { return {folder.path(), "game", disk, log}; }
    std::ptrdiff_t filesInFolder() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    ScratchFolder folder;
    const fs::path file = folder.path() / "game.json";
    FailingDisk disk;
    std::ostringstream warnings;
    Log log{warnings, false};
};

TEST_F(FileStoreTest, EveryValueComesBackWithItsType) {
    const std::vector<StoreValue> values{NoValue{},
                                         std::numeric_limits<std::int32_t>::min(),
                                         true,
                                         std::string(),
                                         std::string("\"caf\xc3\xa9\"\\\n[[[[[[[[[[[[[[[[[[[["),
                                         7.0,
                                         1'700'000'000'123.0,
                                         0.1 + 0.2,
                                         -std::numeric_limits<double>::infinity(),
                                         Date(Milliseconds(1'700'000'000'123)),
                                         ForeignValue{R"([1,{"a":2}])"}};
    {
        FileStore store = open();
        for (std::size_t i = 0; i < values.size(); ++i) store.write(std::to_string(i), values[i]);
        store.write("nan", std::nan(""));
        store.flush();
    }
    const FileStore store = open();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(store.read(std::to_string(i)) == values[i]) << i;
    EXPECT_TRUE(std::isnan(std::get<double>(store.read("nan"))));
}

TEST_F(FileStoreTest, TheFileListsTheKeysInTheOrderOfTheirLastWrite) {
    writeFile(file, R"({"zebra": 1, "cash": 2, "apple": 3})");
    FileStore store = open();
    store.write("spins", 4);
    store.write("cash", 5);
    store.flush();
    EXPECT_EQ(readFile(file), "{\n\"apple\": 3,\n\"zebra\": 1,\n\"spins\": 4,\n\"cash\": 5\n}\n");
}

TEST_F(FileStoreTest, AFailureAtAnyStepIsReportedAndLeavesAWholeGame) {
    const std::string oldGame = R"({"cash": 1})";
    const std::string newGame = "{\n\"cash\": 2\n}\n";
    const std::string steps = "uowwscrs";
    for (int step = 1; step <= std::ssize(steps); ++step) {
        SCOPED_TRACE(step);
        writeFile(file, oldGame);
        FileStore store = open();
        store.clear();
        store.write("cash", 2);
        disk.calls.clear();
        disk.failAt = step;

        const bool renamed = step > static_cast<int>(steps.find('r')) + 1;
        const std::string outcome = renamed ? file.string() + " holds this save, but a power cut"
                                            : file.string() + " keeps the game as it was";
        EXPECT_THAT([&] { store.flush(); }, testing::ThrowsMessage<StoreError>(testing::AllOf(
                                                HasSubstr("Input/output error"), HasSubstr(outcome),
                                                HasSubstr("again at its next save"))));
        EXPECT_EQ(readFile(file), renamed ? newGame : oldGame);
        EXPECT_EQ(filesInFolder(), 1);

        disk.calls.clear();
        disk.failAt = 0;
        store.flush();
        EXPECT_EQ(disk.calls, steps);
        EXPECT_EQ(readFile(file), newGame);
    }
}

TEST_F(FileStoreTest, AFailedFirstSaveDoesNotSpeakOfAnEarlierOne) {
    for (const int step : {2, 3}) {  // the draft cannot be created, or written
        SCOPED_TRACE(step);
        FileStore store = open();
        store.write("cash", 2);
        disk.calls.clear();
        disk.failAt = step;
        EXPECT_THAT([&] { store.flush(); },
                    testing::ThrowsMessage<StoreError>(
                        testing::AllOf(HasSubstr("no game is saved in " + folder.path().string() + " yet"),
                                       HasSubstr("--data-dir"), testing::Not(HasSubstr("keeps the game")))));
        EXPECT_EQ(filesInFolder(), 0);
    }
}

TEST_F(FileStoreTest, AWriteThatTakesNothingFailsAndSaysWhy) {
    FileStore store = open();
    store.write("cash", 2);
    disk.takesNothing = true;
    EXPECT_THAT([&] { store.flush(); },
                testing::ThrowsMessage<StoreError>(
                    testing::AllOf(HasSubstr("cannot write " + file.string() + ".tmp: the disk takes no"),
                                   testing::Not(HasSubstr("Success")))));
    EXPECT_EQ(filesInFolder(), 0);
}

// A hard link would pass the draft on to the file that it shares; a symbolic link, a stale draft or a folder
// is only in the way. The same holds for the draft of a copy set aside.
TEST_F(FileStoreTest, WhateverStandsAtTheNameOfADraftIsRemovedAndNeverWrittenThrough) {
    const fs::path other = folder.path() / "other";
    const std::vector<std::function<void(const fs::path&)>> obstacles{
        [&](const fs::path& draft) { fs::create_hard_link(other, draft); },
        [&](const fs::path& draft) { fs::create_symlink(other, draft); },
        [&](const fs::path& draft) { fs::create_symlink(folder.path() / "nowhere", draft); },
        [&](const fs::path& draft) { writeFile(draft, "stale"); },
        [&](const fs::path& draft) { fs::create_directory(draft); }};
    const fs::path copy = file.string() + ".damaged-1";
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        SCOPED_TRACE(i);
        fs::remove(copy);
        writeFile(other, "precious");
        writeFile(file, R"({"cash": 1})");
        for (const fs::path draft : {file.string() + ".tmp", copy.string() + ".tmp"}) obstacles[i](draft);

        FileStore store = open();
        store.keepCopy("a test", "it goes on");
        store.write("cash", 2);
        store.flush();
        EXPECT_EQ(readFile(other), "precious");
        EXPECT_EQ(readFile(copy), R"({"cash": 1})");
        EXPECT_EQ(readFile(file), "{\n\"cash\": 2\n}\n");
        EXPECT_EQ(filesInFolder(), 3);
    }
}

TEST_F(FileStoreTest, WhatIsNoSavedGameIsMovedAsideAndOverwritesNothing) {
    const Texts bad{"",
                    R"({"cash": 10)",
                    "\xff\xfe garbage",
                    "[1]",
                    R"({"cash": 1})" + std::string(1, '\0') + "more",
                    R"({"cash":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                    R"({"cash": 1})" + std::string(5 << 20, ' ')};
    for (const std::string& bytes : bad) {
        writeFile(file, bytes);
        warnings.str("");
        EXPECT_TRUE(open().read("cash") == StoreValue{});
        EXPECT_FALSE(fs::exists(file));
        EXPECT_THAT(warnings.str(), HasSubstr("moved aside"));
    }
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(readFile(file.string() + ".damaged-" + std::to_string(i + 1)) == bad[i]) << i;
    }
}

TEST_F(FileStoreTest, WhatCannotBeReadOrMovedStopsTheGameAndIsLeftAlone) {
    const auto refused = testing::ThrowsMessage<StoreError>(HasSubstr(file.string()));
    fs::create_directory(file);
    EXPECT_THAT([this] { open(); }, refused);
    fs::remove(file);
    fs::create_symlink(folder.path() / "unmounted", file);
    EXPECT_THAT([this] { open(); }, refused);
    fs::remove(file);

    writeFile(file, "garbage");
    disk.failAt = 1;
    EXPECT_THAT([this] { open(); }, refused);
    EXPECT_EQ(readFile(file), "garbage");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(FileStoreTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const FileStore first = open();
        EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<StoreError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace reelfront
