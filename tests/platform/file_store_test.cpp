/*
 * Checks how a game is loaded from and saved to one JSON file, above all when the disk fails.
 * FileStore reaches the disk through Disk, and FailingDisk takes that place to log the calls as
 * letters and break the one that a test picks. A save writes a draft beside the file, syncs it and
 * renames it over the file, so that a failure leaves either the old game or the new one whole.
 * What is no saved game is moved aside under a numbered name. An open store keeps a second one
 * out, so a test lets one go before it opens the next.
 */
#include "platform/file_store.h"

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "game_fixture.h"

namespace reelfront {
namespace {

namespace fs = std::filesystem;

// The most that the load takes.
constexpr std::size_t kLimit = 4 << 20;

// Fails its nth system call, and writes only a few bytes at a time.
class FailingDisk : public Disk {
public:
    // Counts from 1 over the letters in calls, so a test clears calls to start counting from a
    // certain point. At 0 nothing fails, because calls already holds a letter when the two are
    // compared.
    int failAt = 0;
    bool takesNothing = false;  // every write returns 0
    int folderSyncsToFail = 0;  // the next so many syncs of a folder fail
    // The letters are u for unlink, o open, w write, s sync, c close and r rename. Writes under
    // takesNothing and syncs failed by folderSyncsToFail leave none.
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
        // Passing on at most 8 bytes makes the store write in a loop: a save of 14 bytes takes two
        // writes, of 8 and 6.
        return fails('w') ? -1 : Disk::write(fd, bytes.substr(0, 8));
    }
    int sync(int fd) override {
        // Only a descriptor is given, so fstat has to tell the folder from the draft, whose own
        // sync must not use up the count.
        struct stat status {};
        if (folderSyncsToFail > 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
            --folderSyncsToFail;
            errno = EIO;
            return -1;
        }
        return fails('s') ? -1 : Disk::sync(fd);
    }
    // Closes the descriptor first and reports the failure afterwards, so that a close made to fail
    // leaves none open.
    int close(int fd) override { return Disk::close(fd) != 0 || fails('c') ? -1 : 0; }
    int renameAt(int folder, const char* from, const char* to) override {
        return fails('r') ? -1 : Disk::renameAt(folder, from, to);
    }

private:
    bool fails(char call) {
        calls += call;
        errno = EIO;
        // Only the nth call fails. Those after it work again, so the store can still remove its
        // draft.
        return std::ssize(calls) == failAt;
    }
};

class FileStoreTest : public testing::Test {
protected:
    FileStore open() { return {folder.path(), "game", disk, log}; }
    // A draft left behind or an unwanted copy shows up here as one entry too many. The lock of an
    // open store adds none.
    std::ptrdiff_t filesInFolder() const { return std::distance(fs::directory_iterator(folder.path()), {}); }
    std::string unsynced(const std::string& what) const {
        return "; cannot sync " + folder.path().string() + ": Input/output error, so the " + what +
               " may not survive a power cut";
    }

    // "cash" and as many keys that the game does not use as the load takes, "u10000" on, each with a text of
    // kFiller bytes. Written as JSON without spaces, as another program might, so that the save comes out
    // larger.
    static constexpr std::size_t kFiller = 1024;
    static std::string crowdedFile() {
        std::string text = R"({"cash":1)";
        for (int i = 10000;; ++i) {
            const std::string entry = ",\"u" + std::to_string(i) + "\":\"" + std::string(kFiller, 'x') + '"';
            // The 1 leaves room for the closing brace. An entry takes 1036 bytes, so 4048 of them
            // fit, up to u14047.
            if (text.size() + entry.size() + 1 > kLimit) return text + '}';
            text += entry;
        }
    }

    ScratchFolder folder;
    // Members are initialised in the order of their declaration, so folder has to stand before
    // file, and warnings before log.
    const fs::path file = folder.path() / "game.json";
    FailingDisk disk;
    std::ostringstream warnings;
    Log log{warnings, false};
};

TEST_F(FileStoreTest, EveryValueComesBackWithItsType) {
    // Values that look alike in JSON have to stay apart: 7.0 must not come back as an integer, and
    // the same count of milliseconds appears once as a number and once as a Date.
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
        // Kept out of the list because NaN is not equal to itself.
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
    // apple and zebra were not written since the load and come first, by name. The written keys
    // follow, and cash has moved behind spins.
    EXPECT_EQ(readFile(file), "{\n\"apple\": 3,\n\"zebra\": 1,\n\"spins\": 4,\n\"cash\": 5\n}\n");
}

TEST_F(FileStoreTest, AFailureAtAnyStepIsReportedAndLeavesAWholeGame) {
    const std::string oldGame = R"({"cash": 1})";
    const std::string newGame = "{\n\"cash\": 2\n}\n";
    // The order is: remove a stale draft, open a new one, write twice, sync, close, rename, and
    // sync the folder.
    const std::string steps = "uowwscrs";
    for (int step = 1; step <= std::ssize(steps); ++step) {
        SCOPED_TRACE(step);
        writeFile(file, oldGame);
        FileStore store = open();
        store.clear();
        store.write("cash", 2);
        disk.calls.clear();
        disk.failAt = step;

        // The r is at index 6, so the rename is step 7, and its failure still leaves the old game.
        // Only at step 8, the folder's sync, is the new one already in place.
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
        // A failed flush must keep its changes pending: the same store, with nothing new written,
        // goes through all eight calls again.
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
    // A write that returns 0 reports no error of its own, so the store has to find the words
    // itself, and must not go on trying for ever.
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
        // With the last pass's copy gone, the new one is number 1 again, the name whose draft is
        // obstructed below.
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
        // These are other, the copy and the game. A fourth could be a leftover draft, or nowhere,
        // created by writing through the dangling link.
        EXPECT_EQ(filesInFolder(), 3);
    }
}

TEST_F(FileStoreTest, WhatIsNoSavedGameIsMovedAsideAndOverwritesNothing) {
    // In turn: an empty file, one cut short, bytes that are no JSON, an array instead of an
    // object, text after a NUL, nesting 100,000 deep, and a valid game that blanks push over 4
    // MiB. The NUL is a string of its own because it would end a plain literal.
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
    // Compared only after the last move, so that a number used twice would show: the seven files
    // must stand as 1 to 7.
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(readFile(file.string() + ".damaged-" + std::to_string(i + 1)) == bad[i]) << i;
    }
}

TEST_F(FileStoreTest, WhatCannotBeReadOrMovedStopsTheGameAndIsLeftAlone) {
    const auto refused = testing::ThrowsMessage<StoreError>(HasSubstr(file.string()));
    fs::create_directory(file);
    EXPECT_THAT([this] { open(); }, refused);
    fs::remove(file);
    // The link's target does not exist, as when a drive is not mounted. Taking that for a first
    // start would begin a new game although one may be saved there.
    fs::create_symlink(folder.path() / "unmounted", file);
    EXPECT_THAT([this] { open(); }, refused);
    fs::remove(file);

    writeFile(file, "garbage");
    // calls is not cleared, so this counts on the two refusals above having logged nothing. The
    // call that fails belongs to moving the garbage aside.
    disk.failAt = 1;
    EXPECT_THAT([this] { open(); }, refused);
    EXPECT_EQ(readFile(file), "garbage");
    EXPECT_EQ(filesInFolder(), 1);
}

// Where only the folder's sync failed, the file is in place, so the game goes on, though a power cut could
// still undo the move or the copy.
TEST_F(FileStoreTest, AtTheLoadAMoveOrACopyWhoseFolderCannotBeSyncedIsDone) {
    const fs::path aside = file.string() + ".damaged-1";
    writeFile(file, "garbage");
    disk.folderSyncsToFail = 1;
    EXPECT_TRUE(open().read("cash") == StoreValue{});
    EXPECT_EQ(readFile(aside), "garbage");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THAT(warnings.str(), HasSubstr("so a new game begins; the file was moved aside to " +
                                          aside.string() + unsynced("move")));

    fs::remove(aside);
    warnings.str("");
    writeFile(file, R"({"cash": 1})");
    FileStore store = open();
    disk.folderSyncsToFail = 1;
    store.keepCopy("a test", "it goes on");
    // At 0 the failing sync has really been asked for; otherwise the test would prove nothing
    // about it.
    EXPECT_EQ(disk.folderSyncsToFail, 0);
    EXPECT_EQ(readFile(aside), R"({"cash": 1})");
    EXPECT_THAT(warnings.str(), HasSubstr("a test, so it goes on; the file as it was is kept as " +
                                          aside.string() + unsynced("copy")));
}

TEST_F(FileStoreTest, ASaveOverTheLimitWritesOnOnceTheFileIsCopiedAsideThoughItsFolderCannotBeSynced) {
    const std::string original = crowdedFile();
    writeFile(file, original);
    FileStore store = open();
    store.write("cash", 2);
    disk.folderSyncsToFail = 1;
    store.flush();
    const fs::path aside = file.string() + ".damaged-1";
    EXPECT_EQ(disk.folderSyncsToFail, 0);
    EXPECT_TRUE(readFile(aside) == original);
    EXPECT_THAT(readFile(file), HasSubstr("\"cash\": 2\n}"));
    EXPECT_THAT(warnings.str(),
                HasSubstr("the file as it was is kept as " + aside.string() + unsynced("copy")));

    // The keys left out are gone for this run, so the next save has nothing more to keep aside.
    store.write("cash", 3);
    store.flush();
    EXPECT_THAT(readFile(file), HasSubstr("\"cash\": 3\n}"));
    // The game and a single copy, so the second save set nothing more aside.
    EXPECT_EQ(filesInFolder(), 2);
}

// The load refuses a file of more than 4 MiB. A save that would write one leaves out the keys that nothing
// wrote since the load, the last of them first, and no more of them than it must.
TEST_F(FileStoreTest, ASaveOverTheLimitLeavesOutTheLastUnusedKeysAndNoMore) {
    const std::string original = crowdedFile();
    writeFile(file, original);
    FileStore store = open();
    store.write("cash", 2);
    store.flush();

    const std::string saved = readFile(file);
    EXPECT_LE(saved.size(), kLimit);
    // One more key would take 14 bytes for separators, name and quotes, and 1024 of text. That is
    // 1038 where the original needs 1036, as a save adds a newline and a blank. The 4048 keys
    // therefore no longer fit, and 8 have to go.
    const std::size_t oneKeyMore = std::string(",\n\"u10000\": \"\"").size() + kFiller;
    EXPECT_GT(saved.size() + oneKeyMore, kLimit);
    const auto keysOf = [](const std::string& bytes) {
        // ordered_json keeps the keys as they stand in the file, where the plain type would sort
        // them and hide their order.
        const auto json = nlohmann::ordered_json::parse(bytes);
        Texts keys;
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        return keys;
    };
    const Texts before = keysOf(original);
    const Texts kept = keysOf(saved);
    const std::set<std::string> after(kept.begin(), kept.end());
    Texts leftOut;
    std::ranges::copy_if(before, std::back_inserter(leftOut),
                         [&](const std::string& key) { return !after.contains(key); });
    EXPECT_GT(leftOut.size(), 1u);
    // The missing keys must be exactly the tail of the old file, without a gap.
    EXPECT_EQ(leftOut, Texts(before.end() - std::ssize(leftOut), before.end()));
    EXPECT_TRUE(readFile(file.string() + ".damaged-1") == original);
}

// Only the player can mend a value that the game keeps, so the failure names it, and leaves the file as it
// was.
TEST_F(FileStoreTest, ASaveOverTheLimitEvenWithoutTheUnusedKeysFailsAndNamesTheLargestKey) {
    const std::string original = R"({"cash":1,"junk":"x"})";
    writeFile(file, original);
    FileStore store = open();
    store.write("cash", 2);
    // This entry takes the 4194304 bytes of its text and 16 more for the name, the colon and
    // blank, the quotes, the comma and the newline. ukState is half as long, so the message has a
    // larger one to pick.
    store.write("usaState", std::string(kLimit, 'w'));
    store.write("ukState", std::string(kLimit / 2, 'w'));
    EXPECT_THAT([&] { store.flush(); },
                testing::ThrowsMessage<StoreError>(testing::AllOf(
                    HasSubstr("even without the keys that it does not use; the largest of the keys that it "
                              "keeps is \"usaState\", which takes 4194320 bytes"),
                    HasSubstr(file.string() + " keeps the game as it was last saved"))));
    EXPECT_EQ(readFile(file), original);
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(FileStoreTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const FileStore first = open();
        // Both stores live in one process here, so the lock has to work between stores and not
        // just between programs.
        EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<StoreError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace reelfront
