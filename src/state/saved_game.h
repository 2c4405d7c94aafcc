// Carries the record to and from the store.
#pragma once

#include <string>
#include <vector>

#include "platform/store.h"
#include "state/fields.h"

namespace reelfront {

inline constexpr const char* kStoreName = "myyySharedObject";

class SavedGame {
public:
    SavedGame(GameState& state, Store& store, const Clock& clock)
        : state_(state), mySO_(store), clock_(clock), fields_(saveList(state)) {}

    // Fills the record from the store, or with a new game if the store holds none. A stored game that would
    // lose a value, or be replaced by a new game, is first copied aside. Throws StoreError if no copy could
    // be kept.
    void load();
    bool loaded() const { return loaded_; }

    // Until the load has run the record is blank, and these two do nothing rather than wipe the stored game.

    // Writes every field, and says whether it did. Throws StoreError.
    bool save();
    // The two halves of save(): every field into the store, which says whether it did, and the store to the
    // device, which throws StoreError.
    bool record();
    void write() { mySO_.flush(); }
    // Empties the store and makes the record a new game. The device is left to the save that follows.
    void clear();

private:
    struct Fault {
        std::string fault;
        std::string outcome;
    };

    // These two add to `faults` what is wrong with the stored game, the worst first.
    void readFields(std::vector<Fault>& faults);
    void holdCount(const std::string& key, std::int32_t& count, std::vector<Fault>& faults) const;
    void keepCopyIfWorthIt(const std::vector<Fault>& faults);

    GameState& state_;
    Store& mySO_;
    const Clock& clock_;
    std::vector<Field> fields_;
    bool loaded_ = false;
};

}  // namespace reelfront
