// The leaves of the display tree: a picture, a text, and a drawing made by a function of time.
#pragma once

#include <functional>
#include <string>

#include "stage/node.h"

namespace reelfront {

// Has no name, so find() cannot match it; name a parent or keep the reference from add(). Its
// place and size come from the node's own position and motion.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture) : picture_(std::move(picture)) {}

protected:
    void paint(const Painter& painter, Moment) const override { painter.picture(picture_); }

private:
    Picture picture_;
};

class TextField : public Node {
public:
    TextField(std::string name, std::string text, const TextStyle& style)
        : Node(std::move(name)), text_(std::move(text)), style_(style) {}

    void setText(std::string text) { text_ = std::move(text); }
    // An empty text still comes back as a value, though the painter draws nothing for it.
    std::optional<std::string> text() const override { return text_; }

protected:
    void paint(const Painter& painter, Moment) const override { painter.text(text_, style_); }

private:
    std::string text_;
    TextStyle style_;
};

class Drawing : public Node {
public:
    using Paint = std::function<void(const Painter&, Moment)>;

    // The function must not be empty, since calling an empty std::function throws, and whatever it
    // captures by reference must outlive this node.
    explicit Drawing(Paint paint) : paint_(std::move(paint)) {}

protected:
    void paint(const Painter& painter, Moment moment) const override { paint_(painter, moment); }

private:
    Paint paint_;
};

}  // namespace reelfront
