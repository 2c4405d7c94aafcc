/*
 * Turns store entries into JSON text and back. Encoding visits each value with a Writer that
 * appends straight to the output string. Decoding first turns away text with a NUL or too much
 * nesting, then has nlohmann parse it and maps each member to a StoreValue alternative. The two
 * directions must agree, because decodeValue tells a type only by the form that Writer gave it.
 * JSON that matches no such form travels as text in a ForeignValue and is written back unchanged.
 */
#include "platform/store_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

namespace reelfront {
namespace {

using Json = nlohmann::json;

constexpr int kMostDepth = 16;
// Only an estimate for reserving memory; longer entries just make the string grow.
constexpr std::size_t kTypicalEntryBytes = 40;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Written by hand, not through a JSON document: the game saves on nearly every tap.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void operator()(NoValue) { out_ += "null"; }
    void operator()(bool value) { out_ += value ? "true" : "false"; }
    void operator()(std::int32_t value) { number(value); }
    // Already JSON text, so quoting or escaping it here would turn it into a string on the next
    // load.
    void operator()(const ForeignValue& value) { out_ += value.json; }

    void operator()(Date value) {
        out_ += R"({"date": )";
        number(value.time_since_epoch().count());
        out_ += '}';
    }

    void operator()(double value) {
        if (std::isnan(value)) {
            out_ += R"({"real": "NaN"})";
        } else if (std::isinf(value)) {
            out_ += value > 0 ? R"({"real": "Infinity"})" : R"({"real": "-Infinity"})";
        } else {
            // dump() writes 3.0 as "3.0", not "3", so the decoder reads a real again and not an
            // integer.
            out_ += Json(value).dump();
        }
    }

    void operator()(const std::string& text) {
        // Bytes above '~' take the slow path too, where the library checks the UTF-8 and puts a
        // replacement character for a broken sequence instead of throwing.
        const auto needsEscape = [](unsigned char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; };
        if (std::ranges::any_of(text, needsEscape)) {
            out_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        out_ += '"';
        out_ += text;
        out_ += '"';
    }

private:
    void number(std::int64_t value) {
        // The longest 64-bit value, with its sign, takes 20 characters, so to_chars has room and
        // its error code needs no check.
        std::array<char, 24> digits{};
        out_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    }

    std::string& out_;
};

// Checked before parsing, because copying or printing a deep document recurses.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMostDepth; ++i) {
        const char c = text[i];
        // Skips the escaped character, so in "a\"[" the inner quote does not end the string and
        // the bracket is not counted.
        if (quoted && c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '{' || c == '[')) ++depth;
        if (!quoted && (c == '}' || c == ']')) --depth;
    }
    return depth > kMostDepth;
}

template <class Integer>
bool fits(const Json& json) {
    // The parser keeps non-negative integers as unsigned, and reading a large one as signed would
    // wrap before the range check.
    if (json.is_number_unsigned()) return std::in_range<Integer>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
}

StoreValue decodeValue(const Json& json) {
    if (json.is_null()) return NoValue{};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (fits<std::int32_t>(json)) return json.get<std::int32_t>();
    // Integers beyond 32 bits end here: 4000000000 becomes a real and is saved as 4000000000.0.
    // The integer test must come first, since integers are numbers too.
    if (json.is_number()) return json.get<double>();
    // An object with a second member beside the tag stays foreign as a whole, so that member is
    // not lost.
    if (json.is_object() && json.size() == 1) {
        const std::string& tag = json.begin().key();
        const Json& inner = json.front();
        if (tag == "date" && fits<std::int64_t>(inner)) return Date(Milliseconds(inner.get<std::int64_t>()));
        if (tag == "real" && inner == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (tag == "real" && inner == "Infinity") return kInfinity;
        if (tag == "real" && inner == "-Infinity") return -kInfinity;
    }
    return ForeignValue{json.dump()};
}

}  // namespace

std::string encodeStore(const std::vector<StoreEntry>& entries) {
    std::string text = "{";
    text.reserve(entries.size() * kTypicalEntryBytes);
    Writer write(text);
    for (const StoreEntry& entry : entries) {
        // The separator goes before each entry, so none trails the last; no entries at all give
        // "{\n}\n".
        text += &entry == entries.data() ? "\n" : ",\n";
        write(entry.key);
        text += ": ";
        std::visit(write, entry.value);
    }
    text += "\n}\n";
    return text;
}

std::optional<DecodedStore> decodeStore(std::string_view text) {
    // The parser would take a NUL for the end of the file, and what follows it would be lost unnoticed.
    if (text.find('\0') != std::string_view::npos || nestsTooDeeply(text)) return std::nullopt;
    // The parser keeps the last value of a key given twice, without a word.
    DecodedStore decoded;
    std::unordered_map<std::string, int> times;
    const auto noteRepeats = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Depth 1 is the outermost object; repeats inside nested objects are not reported.
        if (depth == 1 && event == Json::parse_event_t::key) {
            const std::string& key = parsed.get_ref<const std::string&>();
            // Testing for exactly 2 lists a key once even if it is given three times.
            if (++times[key] == 2) decoded.repeatedKeys.push_back(key);
        }
        return true;
    };
    // Malformed text yields a discarded value, which is not an object, so the next check covers
    // it.
    const Json document = Json::parse(text, noteRepeats, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    decoded.entries.reserve(document.size());
    // Members come in the order of their keys, not that of the file, because the library's object
    // is a sorted map.
    for (const auto& [key, value] : document.items()) decoded.entries.push_back({key, decodeValue(value)});
    return decoded;
}

}  // namespace reelfront
