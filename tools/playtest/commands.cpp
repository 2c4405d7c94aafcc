/*
 * Turns one line of text into a call on the driver and the result into one line of JSON. The first
 * word picks a handler from a table, and the handler reads the rest of the line through the same
 * Arguments object. Handlers report bad input by throwing, and runCommand() turns that into an
 * answer with ok set to false. Commands with nothing to tell answer null.
 */
#include "playtest/commands.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace reelfront {
namespace {

using Json = nlohmann::ordered_json;

// Reads a command from left to right. Each call uses up what it returns, so handlers must ask in
// the order in which the words are written.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    // Skips blanks before testing for the end, so trailing spaces do not count as another word.
    bool empty() { return (stream_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(stream_ >> word)) throw std::invalid_argument("something is missing from the command");
        return word;
    }

    std::string rest() {
        std::string first = word();
        std::string more;
        std::getline(stream_, more);
        // Inner spaces stay and trailing blanks go. If nothing but blanks follows the first word,
        // the search gives npos, adding 1 wraps it to 0, and nothing is appended.
        return first + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream stream_;
};

struct ToJson {
    Json operator()(NoValue) const { return nullptr; }
    Json operator()(const ForeignValue&) const { return nullptr; }
    Json operator()(Date date) const { return date.time_since_epoch().count(); }
    Json operator()(double real) const {
        constexpr double kLargestExactInteger = 9e15;
        // Whole numbers are written without a fraction: 3.0 becomes 3, while 2.5 stays. The limit
        // lies below 2^53, about 9.007e15, so the cast is exact. NaN and infinity fail the test
        // and stay doubles.
        const bool whole = real == std::trunc(real) && std::abs(real) < kLargestExactInteger;
        return whole ? Json(static_cast<std::int64_t>(real)) : Json(real);
    }
    Json operator()(const auto& plain) const { return plain; }
};

StoreValue parseValue(const std::string& text) {
    // Wraps the text as an object with a single entry, so the store's own decoder settles its
    // type. The size check turns away text that smuggles in a second entry, such as 1, "b": 2.
    const auto decoded = decodeStore("{\"value\": " + text + "}");
    if (!decoded || decoded->entries.size() != 1) throw std::invalid_argument(text + " is not a JSON value");
    return decoded->entries.front().value;
}

template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json tick(Driver& driver, Arguments& arguments) {
    const int ticks = parseNumber<int>(arguments.word());
    if (ticks < 0) throw std::invalid_argument("ticks cannot run backwards");
    driver.tick(ticks);
    return nullptr;
}

Json wait(Driver& driver, Arguments& arguments) {
    driver.wait(parseMilliseconds(arguments.word()));
    return nullptr;
}

Json random(Driver& driver, Arguments& arguments) {
    std::vector<double> numbers;
    while (!arguments.empty()) {
        numbers.push_back(parseNumber<double>(arguments.word()));
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(numbers.back() >= 0 && numbers.back() < 1))
            throw std::invalid_argument("a uniform number lies in [0, 1)");
    }
    // Queued only after the whole line has been checked: "random 0.5 2" fails and leaves the queue
    // as it was.
    for (const double number : numbers) driver.queueRandom(number);
    return nullptr;
}

Json touch(Driver& driver, Arguments& arguments) {
    const auto x = parseNumber<float>(arguments.word());
    const auto y = parseNumber<float>(arguments.word());
    driver.touch({x, y});
    return nullptr;
}

Json tappable(Driver& driver, Arguments&) {
    Json controls = Json::array();
    // Passes the coordinates through the same rule as other numbers, so 120.0 is written as 120.
    const ToJson number;
    for (const auto& [path, area] : driver.tappable()) {
        controls.push_back({{"path", path},
                            {"x", number(double{area.x})},
                            {"y", number(double{area.y})},
                            {"w", number(double{area.width})},
                            {"h", number(double{area.height})}});
    }
    return controls;
}

Json back(Driver& driver, Arguments&) {
    driver.shell().handleKeys(Key::back);
    return driver.shell().hasQuit();
}

Json deactivate(Driver& driver, Arguments&) {
    driver.shell().handleDeactivate();
    return driver.shell().hasQuit();
}

Json get(Driver& driver, Arguments& arguments) {
    const std::string field = arguments.word();
    // Answered by the game directly, before the name is looked up among the driver's fields.
    if (field == "adsRunning") return driver.shell().game().adsRunning();
    return std::visit(ToJson{}, driver.get(field));
}

Json set(Driver& driver, Arguments& arguments) {
    const std::string field = arguments.word();
    driver.set(field, parseValue(arguments.rest()));
    return nullptr;
}

Json look(Driver& driver, Arguments& arguments) {
    const Look seen = driver.look(arguments.word());
    return {{"shown", seen.shown},
            {"frame", orNull(seen.frame)},
            {"label", orNull(seen.label)},
            {"text", orNull(seen.text)}};
}

Json video(Driver& driver, Arguments& arguments) {
    using enum HouseAds::Supply;
    const std::map<std::string, HouseAds::Supply> modes{{"ready", ready}, {"loads", loads}, {"fails", fails}};
    const auto mode = modes.find(arguments.word());
    if (mode == modes.end()) throw std::invalid_argument("the mode is ready, loads or fails");
    driver.shell().ads().setSupply(mode->second);
    return nullptr;
}

Json shot(Driver& driver, Arguments& arguments) {
    driver.shot(arguments.rest());
    return nullptr;
}

Json execute(Driver& driver, const std::string& line) {
    // Built once, on the first command. Handlers that need only one call on the driver are
    // lambdas, which wrap its result in Json.
    static const std::map<std::string, std::function<Json(Driver&, Arguments&)>> kCommands{
        {"tick", tick},
        {"wait", wait},
        {"random", random},
        {"tap", [](Driver& d, Arguments& arguments) { return Json(d.tap(arguments.word())); }},
        {"touch", touch},
        {"tappable", tappable},
        {"back", back},
        {"deactivate", deactivate},
        {"get", get},
        {"set", set},
        {"screen", [](Driver& d, Arguments&) { return Json(d.screen()); }},
        {"look", look},
        {"sounds", [](Driver& d, Arguments&) { return Json(d.sounds()); }},
        {"video", video},
        {"shot", shot},
    };
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command " + name);
    return command->second(driver, arguments);
}

}  // namespace

Milliseconds parseMilliseconds(const std::string& word) {
    constexpr double kTenThousandYears = 3.2e14;
    const auto number = parseNumber<double>(word);
    // Checked before the cast, because converting a double that does not fit an integer is
    // undefined. The negated form refuses NaN as well. Negative times pass, and a fraction is
    // dropped: 1.9 becomes 1.
    if (!(std::abs(number) <= kTenThousandYears)) throw std::invalid_argument(word + " is too long a time");
    return Milliseconds(static_cast<std::int64_t>(number));
}

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = {{"ok", true}, {"value", execute(driver, line)}};
    } catch (const StoreError&) {
        // Handlers are tried in order, so this one must stay ahead of the general one, which
        // answers instead of throwing.
        throw;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since by default dump() would throw on them, and here that would be outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace reelfront
