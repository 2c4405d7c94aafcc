// A clip that is closed on frame 1 and comes to the front when it opens, and the usual look of one.
#pragma once

#include <string_view>

#include "stage/clip.h"
#include "ui/theme.h"

namespace reelfront {

class Popup : public Clip {
public:
    explicit Popup(std::string name, int frames = 2) : Clip(std::move(name), frames) {}

    bool isOpen() const { return frame() != 1; }
    void open() { gotoAndStop(2); }
    void close() { gotoAndStop(1); }

protected:
    void enteredFrame(int previous) override {
        if (previous == 1 && isOpen()) bringToFront();
    }
};

namespace ui {

// Dims the whole canvas and takes its taps.
void backdrop(Node& parent, Color shade = theme::kDim);

enum class Mood { plain, alarm };

// A steel panel under a title ribbon. Its origin is its centre.
Node& panel(Node& parent, std::string_view title, Point at, Size size, Mood mood = Mood::plain);
// A panel that springs up in the middle of the dimmed screen.
Node& dialog(Node& parent, std::string_view title, Size size, Mood mood = Mood::plain);
// Where the close button of a panel of this size stands.
constexpr Point closeCorner(Size panel) {
    return {panel.width / 2 - 34, -panel.height / 2 + 14};
}

// A dialog of a picture and a sentence, over one or two rows of buttons.
struct Notice {
    std::string_view title;
    Picture art;
    std::string_view message;
    Mood mood = Mood::plain;
    int buttonRows = 1;
};

// Returns a node whose origin is the middle of the first row of buttons.
Node& notice(Node& parent, const Notice& notice);

// Places in a notice's button rows.
inline constexpr Size kHalfButton{250, 96};
inline constexpr Size kWideButton{520, 96};
inline constexpr Point kLeftButton{-135, 0};
inline constexpr Point kRightButton{135, 0};
inline constexpr Point kNextRow{0, 110};

}  // namespace ui
}  // namespace reelfront
