#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <numeric>

namespace reelfront {
namespace {

namespace fs = std::filesystem;

// A real saved game is about 45 KB.
constexpr std::size_t kMostBytes = 4 << 20;

// The lock is on the folder itself, so it leaves no file behind and dies with the process.
Descriptor lockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw StoreError("cannot create the data folder " + folder.string() + ": " + error.message());

    Descriptor lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.valid()) throwDiskError("open the data folder", folder);
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK) throwDiskError("lock the data folder", folder);
    throw StoreError("another copy of the game is already running on " + folder.string() +
                     "; close it, or choose another folder with --data-dir");
}

// True for anything under that name, a dangling link included.
bool nameIsTaken(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) throwDiskError("read", path);
    return false;
}

// Gives up once it has more than kMostBytes.
std::string readFile(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0) throwDiskError("read", path);
    if (!S_ISREG(status.st_mode)) throw StoreError("cannot read " + path.string() + ": it is not a file");

    std::string bytes;
    std::array<char, 16384> block{};
    while (bytes.size() <= kMostBytes) {
        const ssize_t count = ::read(file.get(), block.data(), block.size());
        if (count == 0) break;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) throwDiskError("read", path);
    }
    return bytes;
}

}  // namespace

FileStore::FileStore(const fs::path& folder, const std::string& name, Disk& disk, const Log& log)
    : path_(folder / (name + ".json")), disk_(disk), log_(log), lock_(lockFolder(folder)) {
    if (nameIsTaken(path_)) load();
}

void FileStore::load() {
    const std::string bytes = readFile(path_);
    if (auto entries = bytes.size() <= kMostBytes ? decodeStore(bytes) : std::nullopt) {
        for (StoreEntry& entry : *entries) write(entry.key, std::move(entry.value));
        return;
    }
    const fs::path aside = unusedAsidePath();
    disk_.moveFile(path_, aside);
    log_.warn(path_.string(), " is not a saved game; it was moved aside to ", aside.string(),
              " and a new game begins");
}

StoreValue FileStore::read(const std::string& key) const {
    const auto found = placeOfKey_.find(key);
    return found == placeOfKey_.end() ? StoreValue{} : entries_[found->second].value;
}

void FileStore::write(const std::string& key, StoreValue value) {
    const auto [place, isNew] = placeOfKey_.try_emplace(key, entries_.size());
    if (isNew) {
        entries_.push_back({key, {}});
        lastWritten_.push_back(0);
    }
    entries_[place->second].value = std::move(value);
    lastWritten_[place->second] = ++writes_;
}

void FileStore::clear() {
    entries_.clear();
    lastWritten_.clear();
    placeOfKey_.clear();
}

void FileStore::flush() {
    // The file lists the keys as the last save walked them, whatever order the file that was opened had.
    if (!std::ranges::is_sorted(lastWritten_)) layOutInWriteOrder();
    disk_.replaceFile(path_, encodeStore(entries_));
}

void FileStore::layOutInWriteOrder() {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return lastWritten_[i]; });
    std::vector<StoreEntry> entries;
    std::vector<std::uint64_t> lastWritten;
    entries.reserve(order.size());
    lastWritten.reserve(order.size());
    for (const std::size_t i : order) {
        placeOfKey_[entries_[i].key] = entries.size();
        entries.push_back(std::move(entries_[i]));
        lastWritten.push_back(lastWritten_[i]);
    }
    entries_ = std::move(entries);
    lastWritten_ = std::move(lastWritten);
}

void FileStore::keepCopy(const std::string& reason) {
    const fs::path aside = unusedAsidePath();
    disk_.replaceFile(aside, readFile(path_));
    log_.warn(path_.string(), ": ", reason, "; the file was copied aside to ", aside.string());
}

fs::path FileStore::unusedAsidePath() const {
    for (int number = 1;; ++number) {
        const fs::path aside = path_.string() + ".damaged-" + std::to_string(number);
        if (!nameIsTaken(aside)) return aside;
    }
}

}  // namespace reelfront
