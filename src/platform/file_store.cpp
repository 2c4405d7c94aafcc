/*
 * Holds the saved game in memory and writes it whole to one file in a folder locked for the life
 * of the store. Opening reads and decodes the file, or moves it aside if it is no saved game.
 * After that read() and write() touch only memory, until flush() sorts the entries by last write,
 * fits them into the size limit and replaces the file. An entry and its write number share a
 * position in two parallel vectors, and placeOfKey_ maps each key to that position, so all three
 * must change together.
 */
#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <optional>

namespace reelfront {
namespace {

namespace fs = std::filesystem;

// A real saved game is about 45 KB. The load refuses a larger file than this, so no save writes one.
constexpr std::size_t kMostBytes = 4 << 20;

constexpr const char* kChooseAnother = "choose another folder with --data-dir";

// The lock is on the folder itself, so it leaves no file behind and dies with the process.
Folder lockFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw StoreError("cannot create the data folder " + path.string() + ": " + error.message() + "; " +
                         kChooseAnother);
    }
    Descriptor held(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // LOCK_NB makes the call fail at once instead of waiting for the holder. The descriptor moves
    // into the Folder, and the lock lasts as long as it stays open.
    if (held.valid() && ::flock(held.get(), LOCK_EX | LOCK_NB) == 0) return {path, std::move(held)};
    // Only EWOULDBLOCK from the lock call means that someone else holds the folder; every other
    // failure is reported with its own reason.
    if (!held.valid() || errno != EWOULDBLOCK) {
        // Taken before the message is built, since building it could change errno.
        const std::string reason = std::strerror(errno);
        throw StoreError("cannot lock the data folder " + path.string() + ": " + reason + "; " +
                         kChooseAnother);
    }
    throw StoreError("another copy of the game is already running on " + path.string() + "; close it, or " +
                     kChooseAnother);
}

// Said of a move or a copy that is in place, though its folder could not be synced.
std::string mayNotSurvive(const Unsynced& error, const std::string& what) {
    return "; " + std::string(error.what()) + ", so the " + what + " may not survive a power cut";
}

// True for anything under that name, a dangling link included.
bool nameIsTaken(const Folder& folder, const std::string& name) {
    struct stat status {};
    if (::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Only ENOENT proves the name free. Any other failure throws, so that an unreadable folder is
    // not taken for one without a saved game.
    if (errno != ENOENT) throwDiskError("read", folder.path() / name);
    return false;
}

// Gives up once it has more than kMostBytes.
std::string readFile(const Folder& folder, const std::string& name) {
    const fs::path path = folder.path() / name;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before the check below
    // could refuse it.
    const Descriptor file(::openat(folder.fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0) throwDiskError("read", path);
    if (!S_ISREG(status.st_mode)) throw StoreError("cannot read " + path.string() + ": it is not a file");

    std::string bytes;
    std::array<char, 16384> block{};
    // The test comes before each read, so the result can exceed the limit by up to one block: at
    // most 4194304 + 16384 bytes. The excess is how load() recognises a file that is too large.
    while (bytes.size() <= kMostBytes) {
        const ssize_t count = ::read(file.get(), block.data(), block.size());
        if (count == 0) break;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        // An interrupted read appends nothing and is simply tried again.
        if (count < 0 && errno != EINTR) throwDiskError("read", path);
    }
    return bytes;
}

}  // namespace

FileStore::FileStore(const fs::path& folder, const std::string& name, Disk& disk, const Log& log)
    : folder_(lockFolder(folder)), name_(name + ".json"), disk_(disk), log_(log) {
    std::optional<std::string> bytes;
    try {
        if (nameIsTaken(folder_, name_)) bytes = readFile(folder_, name_);
    } catch (const StoreError& error) {
        throw StoreError(error.what() + std::string("; move it out of the way, or ") + kChooseAnother);
    }
    if (bytes) load(*bytes);
    // Numbers up to this one belong to entries loaded from the file; a higher one marks a key
    // written since, which encodeWithinLimit() must not drop.
    writesAtOpen_ = writes_;
}

fs::path FileStore::path() const {
    return folder_.path() / name_;
}

void FileStore::load(const std::string& bytes) {
    // The size is tested first, so text that readFile() may have cut short is never decoded.
    if (auto decoded = bytes.size() <= kMostBytes ? decodeStore(bytes) : std::nullopt) {
        // Going through write() numbers the entries in file order and fills all three containers.
        for (StoreEntry& entry : decoded->entries) write(entry.key, std::move(entry.value));
        repeatedKeys_ = std::move(decoded->repeatedKeys);
        return;
    }
    std::string aside;
    std::string unsynced;
    try {
        aside = unusedAsideName();
        disk_.moveFile(folder_, name_, aside);
    } catch (const Unsynced& error) {
        // The move itself succeeded, so a new game can begin, and the warning below carries the
        // doubt.
        unsynced = mayNotSurvive(error, "move");
    } catch (const StoreError& error) {
        // Going on from here would let the next flush() replace the file that could not be moved.
        throw StoreError(path().string() + " is not a saved game, and it could not be moved aside (" +
                         error.what() + "); the game stopped and left it as it was: start it again once it " +
                         "can write in " + folder_.path().string());
    }
    log_.warn(path().string(), " is not a saved game, so a new game begins; the file was moved aside to ",
              (folder_.path() / aside).string(), unsynced);
}

StoreValue FileStore::read(const std::string& key) const {
    // An unknown key reads as a default StoreValue, not as an error.
    const auto found = placeOfKey_.find(key);
    return found == placeOfKey_.end() ? StoreValue{} : entries_[found->second].value;
}

void FileStore::write(const std::string& key, StoreValue value) {
    // The size is the position that a new entry is about to take; a known key keeps the place it
    // has.
    const auto [place, isNew] = placeOfKey_.try_emplace(key, entries_.size());
    if (isNew) {
        entries_.push_back({key, {}});
        lastWritten_.push_back(0);
    }
    entries_[place->second].value = std::move(value);
    // If three entries carry 1, 2 and 3, writing the first again gives 4, 2, 3, and flush() then
    // lays them out as second, third, first.
    lastWritten_[place->second] = ++writes_;
}

// The write counter runs on, so whatever is written afterwards still counts as newer than the
// opened file. The file itself stays as it is until flush().
void FileStore::clear() {
    entries_.clear();
    lastWritten_.clear();
    placeOfKey_.clear();
}

void FileStore::flush() {
    // The file lists the keys as the last save walked them, whatever order the file that was opened had.
    if (!std::ranges::is_sorted(lastWritten_)) layOutInWriteOrder();
    try {
        // The text is encoded before the replacement starts, so a game that is too large fails
        // here with the old file still in place.
        disk_.replaceFile(folder_, name_, encodeWithinLimit());
    } catch (const Unsynced& error) {
        throw Unsynced(std::string(error.what()) + "; " + path().string() +
                       " holds this save, but a power cut before the next one could bring back the save "
                       "before it, and the game syncs again at its next save");
    } catch (const StoreError& error) {
        // This must be asked first: in a deleted folder the lookup below would find no file, and
        // the message would wrongly advise freeing space.
        if (folder_.gone()) {
            throw StoreError(
                "the data folder " + folder_.path().string() +
                " was deleted while the game ran, so it can save no more; start the game again to "
                "play on in a new folder");
        }
        // Stays true if the lookup itself fails, so that "no game is saved" is said only when the
        // name is known to be free.
        bool hasFile = true;
        try {
            hasFile = nameIsTaken(folder_, name_);
        } catch (const StoreError&) {
        }
        if (!hasFile) {
            throw StoreError(std::string(error.what()) + "; no game is saved in " + folder_.path().string() +
                             " yet: free some space there or let the game write in it, or " + kChooseAnother +
                             "; the game tries again at its next save");
        }
        throw StoreError(std::string(error.what()) + "; " + path().string() +
                         " keeps the game as it was last saved, and the game tries again at its next save");
    }
}

void FileStore::layOutInWriteOrder() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return lastWritten_[i]; });
    keepInOrder(order);
}

// Rebuilds the containers from the old positions in `order`. A position left out drops its entry,
// and none may appear twice, since its entry is moved out the first time.
void FileStore::keepInOrder(const std::vector<std::size_t>& order) {
    std::vector<StoreEntry> entries;
    std::vector<std::uint64_t> lastWritten;
    entries.reserve(order.size());
    lastWritten.reserve(order.size());
    placeOfKey_.clear();
    for (const std::size_t i : order) {
        // The key is needed here before the next line moves the entry away.
        placeOfKey_[entries_[i].key] = entries.size();
        entries.push_back(std::move(entries_[i]));
        lastWritten.push_back(lastWritten_[i]);
    }
    entries_ = std::move(entries);
    lastWritten_ = std::move(lastWritten);
}

// What the game saves, it must be able to load again. A file near the limit, with many keys that are not the
// game's, is written back a little larger than it was read; then the keys that nothing wrote since the file
// was opened go, the last of them first, once the file as it stands is kept aside.
std::string FileStore::encodeWithinLimit() {
    std::string bytes = encodeStore(entries_);
    if (bytes.size() <= kMostBytes) return bytes;

    // Each entry beyond the first costs its own text and a separator.
    const auto bytesOf = [this](std::size_t i) { return encodeStore({entries_[i]}).size() - 3; };
    std::size_t size = bytes.size();
    std::vector<bool> drop(entries_.size(), false);
    std::size_t dropped = 0;
    // Walks back from the last entry and stops as soon as the rest fits. If the text is 100 bytes
    // over and the last two droppable entries take 60 and 70, both go: the first still leaves it
    // 40 over.
    for (std::size_t i = entries_.size(); i-- > 0 && size > kMostBytes;) {
        if (lastWritten_[i] > writesAtOpen_) continue;
        size -= bytesOf(i);
        drop[i] = true;
        ++dropped;
    }
    // Everything droppable is gone by now. The throw comes before any copy is made or entry
    // removed, so memory and disk stay as they were.
    if (size > kMostBytes) {
        // The player can only mend this in the file, so the message names the key that is most to blame.
        std::size_t largest = 0;
        std::size_t largestBytes = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const std::size_t entryBytes = drop[i] ? 0 : bytesOf(i);
            if (entryBytes > largestBytes) {
                largest = i;
                largestBytes = entryBytes;
            }
        }
        throw StoreError("the game would write more than the " + std::to_string(kMostBytes >> 20) +
                         " MiB that a saved game may hold, even without the keys that it does not use; the "
                         "largest of the keys that it keeps is \"" +
                         entries_[largest].key + "\", which takes " + std::to_string(largestBytes) +
                         " bytes");
    }
    // The copy comes before the entries go: if it fails, the exception leaves them in memory and
    // the saved file untouched.
    const std::string keptAside = keepAside();
    std::vector<std::size_t> kept;
    kept.reserve(entries_.size() - dropped);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!drop[i]) kept.push_back(i);
    }
    // The keys leave memory too, so later reads find them empty and later saves need not drop them
    // again.
    keepInOrder(kept);
    log_.warn(path().string(), ": the save would write more than the ", kMostBytes >> 20,
              " MiB that a saved game may hold, so it leaves out ", dropped, dropped == 1 ? " key" : " keys",
              " that the game does not use; ", keptAside);
    return encodeStore(entries_);
}

// Copies the file from disk, not the entries in memory, so the copy has what the last save or the
// opened file held. Returns the sentence for the caller's warning, and throws StoreError if no
// copy could be made.
std::string FileStore::keepAside() const {
    const std::string aside = unusedAsideName();
    const std::string kept = "the file as it was is kept as " + (folder_.path() / aside).string();
    try {
        disk_.replaceFile(folder_, aside, readFile(folder_, name_));
    } catch (const Unsynced& error) {
        return kept + mayNotSurvive(error, "copy");
    }
    return kept;
}

// `fault` says what is wrong with the file and `outcome` what the game does about it. If the copy
// fails this throws, so the caller does not get to carry out that outcome.
void FileStore::keepCopy(const std::string& fault, const std::string& outcome) {
    std::string keptAside;
    try {
        keptAside = keepAside();
    } catch (const StoreError& error) {
        throw StoreError(path().string() + ": " + fault + ", and no copy of the file could be kept (" +
                         error.what() +
                         "); the game stopped and left the file as it was: start it again once " +
                         "it can write in " + folder_.path().string());
    }
    log_.warn(path().string(), ": ", fault, ", so ", outcome, "; ", keptAside);
}

// Counts up from 1 to the first free name: with copies 1 and 2 present it returns the one ending
// in 3, so earlier copies are kept. The name is not reserved, so it should be used at once.
std::string FileStore::unusedAsideName() const {
    for (int number = 1;; ++number) {
        std::string aside = name_ + ".damaged-" + std::to_string(number);
        if (!nameIsTaken(folder_, aside)) return aside;
    }
}

}  // namespace reelfront
