#include "state/saved_game.h"

#include "state/new_game.h"

namespace reelfront {

void SavedGame::load() {
    if (std::holds_alternative<NoValue>(mySO_.read("cash"))) {
        setNewGameDefaults(state_, clock_);
    } else {
        readFields();
    }
    loaded_ = true;
}

void SavedGame::readFields() {
    const Field* unreadable = nullptr;
    for (const Field& field : fields_) {
        if (!field.set(mySO_.read(field.key()))) unreadable = &field;
    }
    for (WallClock& wallClock : state_.clocks) wallClock.measure();
    if (unreadable) mySO_.keepCopy("the value of \"" + unreadable->key() + "\" has the wrong type");
}

bool SavedGame::save() {
    if (!record()) return false;
    write();
    return true;
}

bool SavedGame::record() {
    if (!loaded_) return false;
    for (const Field& field : fields_) mySO_.write(field.key(), field.get());
    return true;
}

void SavedGame::clear() {
    if (!loaded_) return;
    mySO_.clear();
    setNewGameDefaults(state_, clock_);
}

}  // namespace reelfront
