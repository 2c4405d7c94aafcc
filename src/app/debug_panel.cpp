/*
 * Keeps a column of plain text rows in step with the game state. The constructor adds one text
 * field for each entry of kNames and stores them in texts_ in that order; refresh() then fills
 * them by the same index, so names and values must be changed together.
 */
#include "app/debug_panel.h"

#include <ctime>

#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr std::array kNames{"timerShow",    "initialDate4BonusShow", "newDate4BonusShow",
                            "secsDiffShow", "reqTimeStatusShow",     "cashShow"};

std::string describe(std::optional<Date> date) {
    if (!date) return "null";
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(*date).time_since_epoch().count();
    std::tm calendar{};
    std::array<char, 64> text{};
    if (gmtime_r(&seconds, &calendar))
        std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S UTC", &calendar);
    return text.data();
}

}  // namespace

DebugPanel::DebugPanel() {
    constexpr float kLine = 28;
    Point at{130, 250};
    // A backing of its own, since the panel lies over whatever art the screen has.
    add<Drawing>([at](const Painter& painter, Moment) {
        // The lambda holds its own copy of at, so the loop below does not move the backing. Six
        // rows at y 250 to 390 give a rectangle from 230 to 410.
        painter.fill({at.x - 12, at.y - kLine / 2 - 6, 324, kLine * kNames.size() + 12}, theme::kDim);
    });
    for (const char* name : kNames) {
        texts_.push_back(&ui::label(*this, "", theme::figures(24).aligned(Align::left), at, name));
        at.y += kLine;
    }
}

void DebugPanel::refresh(const GameState& state) {
    const WallClock& bonus = state.clocks[ClockId::bonus];
    // Too many values would not compile, but one too few would leave its row empty.
    const std::array<std::string, kNames.size()> values{std::to_string(bonus.countdown),
                                                        describe(bonus.initialDate),
                                                        describe(bonus.newDate),
                                                        formatNumbers(bonus.elapsedSeconds(), false),
                                                        bonus.neededTimePassed.value_or("null"),
                                                        std::to_string(state.cash)};
    for (std::size_t i = 0; i < values.size(); ++i) texts_[i]->setText(values[i]);
}

}  // namespace reelfront
