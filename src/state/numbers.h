// Number conversions that are defined for every input, and numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace reelfront {

// Drops the fraction and wraps into the 32-bit range. NaN and the infinities give 0.
std::int32_t wrapToInt32(double value);

// Stops at the ends of the 32-bit range.
std::int32_t saturatingAdd(std::int32_t value, std::int32_t amount);

// The number's shortest decimal form, with its whole part grouped in threes if `comma` is set.
std::string formatNumbers(double num, bool comma);

// "$102,000"
std::string formatCash(std::int32_t cash);

// "07", "59", "299"
std::string twoDigits(int value);

}  // namespace reelfront
