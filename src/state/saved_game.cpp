#include "state/saved_game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "state/new_game.h"
#include "state/numbers.h"

namespace reelfront {
namespace {

constexpr double kMostCount = std::numeric_limits<std::int32_t>::max();

std::optional<double> numberIn(const StoreValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

std::string numberText(double number) {
    if (std::abs(number) < 1e15) return formatNumbers(number, true);
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

}  // namespace

void SavedGame::load() {
    std::vector<Fault> faults;
    if (std::holds_alternative<NoValue>(mySO_.read("cash"))) {
        faults.push_back({"it holds no \"cash\"", "a new game begins"});
        setNewGameDefaults(state_, clock_);
    } else {
        readFields(faults);
    }
    // Which of the values was meant is anyone's guess, so the file is kept before any save drops the others.
    std::vector<Fault> repeats;
    for (const std::string& key : mySO_.repeatedKeys()) {
        const bool restarts = key == "tutorialComplete" && mySO_.read(key) != StoreValue(true);
        repeats.push_back(
            {"\"" + key + "\" is stored more than once",
             restarts ? "the start button begins a new game" : "the game takes the last of them"});
    }
    faults.insert(faults.begin(), repeats.begin(), repeats.end());
    keepCopyIfWorthIt(faults);
    loaded_ = true;
}

void SavedGame::readFields(std::vector<Fault>& faults) {
    for (const Field& field : fields_) {
        const StoreValue stored = mySO_.read(field.key());
        if (!field.set(stored) && field.key() != "tutorialComplete") {
            faults.push_back(
                {"\"" + field.key() + "\" holds a value of the wrong type", "the game goes on without it"});
        }
    }
    holdCount("cash", state_.cash, faults);
    holdCount("spins", state_.spins, faults);
    holdCount("MEXshield", state_.practice.shield, faults);
    for (const Territory id : kTerritories)
        holdCount(std::string(wordFor(id)) + "shield", state_.territories[id].shield, faults);
    // Without a start a clock would never come to a time, so it starts again, as in a new game.
    for (WallClock& wallClock : state_.clocks) {
        if (std::isfinite(wallClock.initialTimestamp)) {
            wallClock.measure();
        } else {
            wallClock.restart(clock_);
        }
    }
    // The start button would clear the game, as for a player who has not finished the tutorial.
    const StoreValue finished = mySO_.read("tutorialComplete");
    if (!std::holds_alternative<bool>(finished)) {
        const char* fault = std::holds_alternative<NoValue>(finished)
                                ? "\"tutorialComplete\" holds no value"
                                : "\"tutorialComplete\" holds a value of the wrong type";
        faults.insert(faults.begin(), {fault, "the start button begins a new game"});
    }
}

// Play holds the counts and the shields between 0 and the largest 32-bit integer, and so does the load.
void SavedGame::holdCount(const std::string& key, std::int32_t& count, std::vector<Fault>& faults) const {
    const std::optional<double> stored = numberIn(mySO_.read(key));
    if (!stored) return;
    const double held = std::isnan(*stored) ? 0 : std::clamp(std::trunc(*stored), 0.0, kMostCount);
    count = static_cast<std::int32_t>(held);
    if (held == *stored) return;
    faults.push_back({"\"" + key + "\" holds " + numberText(*stored) + ", not a whole number from 0 to " +
                          numberText(kMostCount),
                      "the game goes on with " + numberText(held)});
}

// A game whose tutorial is unfinished is replaced at the start button anyway, unless that may be only the
// last of several answers; and a store without a value of the game's has nothing to lose.
void SavedGame::keepCopyIfWorthIt(const std::vector<Fault>& faults) {
    if (faults.empty()) return;
    const bool midTutorial =
        mySO_.read("tutorialComplete") == StoreValue(false) &&
        std::ranges::find(mySO_.repeatedKeys(), "tutorialComplete") == mySO_.repeatedKeys().end();
    if (midTutorial) return;
    const auto holdsValue = [this](const Field& field) {
        return !std::holds_alternative<NoValue>(mySO_.read(field.key()));
    };
    if (std::ranges::none_of(fields_, holdsValue)) return;

    std::string fault = faults.front().fault;
    if (faults.size() == 2) fault += ", and 1 other value is amiss";
    if (faults.size() > 2) fault += ", and " + std::to_string(faults.size() - 1) + " other values are amiss";
    mySO_.keepCopy(fault, faults.front().outcome);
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
