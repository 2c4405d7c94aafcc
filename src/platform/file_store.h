// The store as one JSON file in the data folder. It never overwrites a file it could not understand, and it
// holds a lock on the folder so that two copies of the game cannot save over each other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/disk.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/store_format.h"

namespace reelfront {

class FileStore : public Store {
public:
    // Throws StoreError if the folder is in use, or holds a file that can be neither read nor moved aside.
    FileStore(const std::filesystem::path& folder, const std::string& name, Disk& disk, const Log& log);

    StoreValue read(const std::string& key) const override;
    void write(const std::string& key, StoreValue value) override;
    void clear() override;
    void flush() override;
    void keepCopy(const std::string& fault, const std::string& outcome) override;
    const std::vector<std::string>& repeatedKeys() const override { return repeatedKeys_; }

private:
    std::filesystem::path path() const;
    void load(const std::string& bytes);
    void layOutInWriteOrder();
    // Keeps only the entries at these places, in this order.
    void keepInOrder(const std::vector<std::size_t>& order);
    std::string encodeWithinLimit();
    // Copies the file as it stands to a name of its own, and says where, for the player. A copy whose folder
    // could not be synced is kept all the same, and the words say so. Throws StoreError.
    std::string keepAside() const;
    std::string unusedAsideName() const;

    // Held open and locked, and every file is written through it: should the folder be deleted while the game
    // runs, its saves fail, rather than land in a new folder of the same name that another copy holds.
    Folder folder_;
    std::string name_;
    Disk& disk_;
    const Log& log_;
    std::vector<StoreEntry> entries_;
    std::vector<std::uint64_t> lastWritten_;  // beside each entry, when it was last written
    std::uint64_t writes_ = 0;
    std::uint64_t writesAtOpen_ = 0;  // the entries last written no later than this came from the file
    std::vector<std::string> repeatedKeys_;
    std::unordered_map<std::string, std::size_t> placeOfKey_;
};

}  // namespace reelfront
