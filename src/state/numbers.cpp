/*
 * Converts and adds numbers without undefined overflow, and formats them as text for the player.
 */
#include "state/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace reelfront {

std::int32_t wrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kRange = 4294967296.0;
    // The remainder comes first because casting a double beyond the 64-bit range is undefined. The
    // narrowing then wraps: 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, kRange)));
}

std::int32_t saturatingAdd(std::int32_t value, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

std::string formatNumbers(double num, bool comma) {
    std::array<char, 400> digits{};  // room for any double written out in full
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), num, std::chars_format::fixed);
    std::string text(digits.data(), written.ptr);
    if (!comma) return text;

    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come. For 102000,
    // `end` is 6, a comma goes in at 3, and the loop stops there.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string formatCash(std::int32_t cash) {
    return '$' + formatNumbers(cash, true);
}

std::string twoDigits(int value) {
    return value < 10 ? '0' + std::to_string(value) : std::to_string(value);
}

}  // namespace reelfront
