// The record's fields by name. The one list of saved fields drives the load, the save and the playtest tool.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store.h"
#include "state/game_state.h"

namespace reelfront {

class Field {
public:
    using Place =
        std::variant<std::int32_t*, double*, bool*, std::optional<Date>*, std::optional<std::string>*,
                     Word<BuildingState>*, Word<TerritoryState>*, Word<MissionStatus>*, Word<CurrentScreen>*,
                     std::optional<Kind>*, std::optional<Territory>*>;

    Field(std::string key, Place place) : key_(std::move(key)), place_(place) {}

    const std::string& key() const { return key_; }
    bool holdsDate() const { return std::holds_alternative<std::optional<Date>*>(place_); }

    StoreValue get() const;
    // No value unsets the field. So does a value of the wrong type, and then the result is false.
    bool set(const StoreValue& value) const;

private:
    std::string key_;
    Place place_;
};

// Every saved field, under its store key.
std::vector<Field> saveList(GameState& state);

// The named values that are never saved.
std::vector<Field> unsavedFields(GameState& state, RunState& run);

}  // namespace reelfront
