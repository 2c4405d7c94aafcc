// The playtest tool's language: one command a line, one line of JSON in answer. See docs/playtest.md.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>

#include "playtest/driver.h"

namespace reelfront {

// A bad command gets an answer too. Only a StoreError, which would stop the real game, is thrown.
std::string runCommand(Driver& driver, const std::string& line);

// Throws std::invalid_argument unless the whole word is a Number.
template <class Number>
Number parseNumber(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        throw std::invalid_argument("\"" + word + "\" is not a fitting number");
    return number;
}

// As a number of milliseconds that no date can overflow with.
Milliseconds parseMilliseconds(const std::string& word);

}  // namespace reelfront
