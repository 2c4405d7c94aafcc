#include "playtest/driver.h"

#include <cmath>
#include <utility>

namespace reelfront {

Driver::Driver(const DriverOptions& options)
    : log_(*options.log, options.debug),
      store_(options.dataDir, kStoreName, options.disk ? *options.disk : realDisk_, log_),
      clock_(options.now),
      random_(options.seed) {
    // The saved fields go in first. emplace() keeps an existing entry, so a key found in both
    // lists stays with the saved field.
    for (const auto& list : {saveList(state()), unsavedFields(state(), shell_.game().run())}) {
        for (const Field& field : list) fields_.emplace(field.key(), field);
    }
    shell_.handleActivate();
}

void Driver::tick(int ticks) {
    // Goes through the virtual tick(), so a subclass that overrides it sees each step.
    for (int i = 0; i < ticks; ++i) tick();
}

void Driver::tick() {
    shell_.stage().tick();
}

void Driver::wait(Milliseconds time) {
    clock_.move(time);
    // Timers are fired after the clock has moved, so they are judged by the new time.
    shell_.game().fireTimers();
}

// Gives null when nothing is found, when the node is not a Button, or when the button cannot be
// reached.
Button* Driver::reachable(std::string_view path) {
    auto* button = dynamic_cast<Button*>(shell_.stage().find(path));
    return button && button->reachableIn(shell_.stage()) ? button : nullptr;
}

bool Driver::canTap(std::string_view path) {
    return reachable(path) != nullptr;
}

bool Driver::tap(std::string_view path) {
    const Button* button = reachable(path);
    if (button) touch(button->areaOnCanvas().centre());
    // After the touch the pointer is only compared with null, so it does not matter if the tap
    // removed the button.
    return button != nullptr;
}

void Driver::touch(Point point) {
    shell_.handlePress(point);
    shell_.handleRelease(point);
}

std::vector<Control> Driver::tappable() {
    std::vector<Control> controls;
    for (const Button* button : shell_.stage().reachableButtons()) {
        controls.push_back({pathTo(*button), button->areaOnCanvas()});
    }
    return controls;
}

// As short as it can be and still find this node.
std::string Driver::pathTo(const Node& node) {
    std::string path = node.name();
    // Puts parents in front until the path leads back to this very node: if "closeBtn" finds
    // another button first, "menu.closeBtn" is tried. Parents without a name are skipped.
    for (const Node* up = node.parent(); up && shell_.stage().find(path) != &node; up = up->parent()) {
        if (!up->name().empty()) path.insert(0, up->name() + '.');
    }
    return path;
}

const Field& Driver::field(const std::string& name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw std::invalid_argument("unknown field " + name);
    return found->second;
}

StoreValue Driver::get(const std::string& name) const {
    return field(name).get();
}

void Driver::set(const std::string& name, StoreValue value) {
    const Field& target = field(name);
    if (target.holdsDate()) {
        constexpr double kFarthestDate = 8.64e15;
        // A whole number may arrive as an integer, so it is widened first to share the path for
        // doubles. A number beyond the limit stays a double and is left for the field to refuse.
        if (const auto* whole = std::get_if<std::int32_t>(&value)) value = static_cast<double>(*whole);
        if (const auto* real = std::get_if<double>(&value); real && std::abs(*real) <= kFarthestDate) {
            value = Date(Milliseconds(static_cast<std::int64_t>(*real)));
        }
    }
    // Read before the attempt, so that the field can be put back if the new value is refused.
    const StoreValue before = target.get();
    if (target.set(value)) return;
    target.set(before);
    throw std::invalid_argument("that is the wrong type for " + name);
}

std::string Driver::screen() {
    const Clip& timeline = shell_.game();
    // Comes first, because the frame of a moving timeline does not yet tell which screen it will
    // stop on.
    if (timeline.playing()) return "scrolling";
    if (timeline.frame() == frameOf(ScreenId::title)) return "title";
    if (timeline.frame() == frameOf(ScreenId::asia)) return "Asia";
    return timeline.label().value_or("");
}

Look Driver::look(std::string_view path) {
    const Node* node = shell_.stage().find(path);
    if (!node) return {};
    Look look{node->shown(), std::nullopt, std::nullopt, node->text()};
    // A clip with a single frame has no position worth telling, so its frame and label stay empty.
    if (const auto* clip = dynamic_cast<const Clip*>(node); clip && clip->frames() > 1) {
        look.frame = clip->frame();
        look.label = clip->label();
    }
    return look;
}

std::vector<std::string> Driver::sounds() {
    // The library's "coinshiSnd" is known to scripts as "coinshiSound".
    std::vector<std::string> names = std::exchange(audio_.effects, {});
    for (std::string& name : names) name.replace(name.rfind("Snd"), std::string::npos, "Sound");
    return names;
}

void Driver::shot(const std::filesystem::path& file) {
    // Made at the first picture and kept for later ones, so a run without pictures never creates a
    // canvas.
    if (!canvas_) canvas_.emplace();
    canvas_->show(shell_.stage().scene(0));
    canvas_->savePng(file);
}

}  // namespace reelfront
