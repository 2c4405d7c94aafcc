// A saved text that is meant to be one of an enumeration's words. A save file may hold some other text or
// none at all; that equals no value of the enumeration, and is saved back as it was.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "state/vocabulary.h"

namespace reelfront {

template <class Enum>
class Word {
public:
    Word() = default;
    Word(Enum value) : value_(value) {}

    static Word fromText(const std::string& text) {
        Word word;
        if (const auto known = parseWord<Enum>(text)) {
            word.value_ = *known;
        } else {
            word.value_ = text;
        }
        return word;
    }

    std::optional<std::string> text() const {
        if (const auto* known = std::get_if<Enum>(&value_)) return std::string(wordFor(*known));
        if (const auto* unknown = std::get_if<std::string>(&value_)) return *unknown;
        return std::nullopt;
    }

    bool operator==(Enum other) const {
        const auto* known = std::get_if<Enum>(&value_);
        return known && *known == other;
    }

private:
    std::variant<std::monostate, Enum, std::string> value_;
};

}  // namespace reelfront
