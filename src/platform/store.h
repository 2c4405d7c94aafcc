// The local store of named values that holds the saved game.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/clock.h"

namespace reelfront {

// A stored value of a shape this game never writes. It is kept, as its JSON text, and written back untouched.
struct ForeignValue {
    std::string json;

    bool operator==(const ForeignValue&) const = default;
};

using NoValue = std::monostate;
using StoreValue = std::variant<NoValue, std::int32_t, double, bool, std::string, Date, ForeignValue>;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What was written is in place, but its folder could not be synced, so a power cut could still undo it.
class Unsynced : public StoreError {
public:
    using StoreError::StoreError;
};

class Store {
public:
    virtual ~Store() = default;

    virtual StoreValue read(const std::string& key) const = 0;
    virtual void write(const std::string& key, StoreValue value) = 0;
    // Forgets every key. Like write(), it reaches the device only with the next flush().
    virtual void clear() = 0;
    // Throws StoreError, and then the device still holds a whole saved game: the new one where it throws
    // Unsynced, else the one before.
    virtual void flush() = 0;
    // Sets aside a copy of what was opened, for when part of it is about to be lost, and tells the player
    // what was wrong with it and what the game does about that. Throws StoreError.
    virtual void keepCopy(const std::string& fault, const std::string& outcome) = 0;
    // The keys that what was opened gave more than once, each once; read() has the last of their values.
    virtual const std::vector<std::string>& repeatedKeys() const = 0;
};

}  // namespace reelfront
