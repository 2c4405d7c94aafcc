// The save file's text: one JSON object with a member for each key. Integers, booleans and texts are plain
// JSON, no value is null, a real always has a fraction or an exponent, and what JSON lacks is tagged:
// {"date": 1700000000000}, {"real": "NaN"}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace reelfront {

struct StoreEntry {
    std::string key;
    StoreValue value;
};

struct DecodedStore {
    std::vector<StoreEntry> entries;  // a key given more than once holds the last of its values
    std::vector<std::string> repeatedKeys;
};

std::string encodeStore(const std::vector<StoreEntry>& entries);

// Nothing if the text is not a JSON object of a sane depth.
std::optional<DecodedStore> decodeStore(std::string_view text);

}  // namespace reelfront
