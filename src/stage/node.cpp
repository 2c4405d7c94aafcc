/*
 * Keeps the display tree and answers questions about it. Each parent owns its children, and their
 * order is both the drawing order and, reversed, the order in which taps and searches visit them.
 * Drawing passes a painter down the tree, posed and clipped by each node on the way, while a hit
 * search carries the point down in each parent's coordinates. Visibility is worked out on each
 * query, so conditions may run many times per tick.
 */
#include "stage/node.h"

#include <algorithm>
#include <utility>

namespace reelfront {

// A node counts as within itself.
bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// Hands ownership to the caller, who must keep the result or the node is destroyed. The node must
// have a parent.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// `parent` must not be this node or lie below it, or the subtree would own itself and hang loose
// from the tree.
void Node::moveTo(Node& parent) {
    parent.adopt(detach());
}

Node* Node::find(std::string_view path) const {
    std::vector<Node*> matches;
    collectMatches(path, matches, false);
    if (matches.empty()) return nullptr;
    // The matches are ordered topmost first, so the first one shown is the topmost shown.
    const auto onScreen = std::ranges::find_if(matches, &Node::shown);
    return onScreen != matches.end() ? *onScreen : matches.front();
}

Node* Node::findShown(std::string_view path) const {
    if (!shown()) return nullptr;
    std::vector<Node*> matches;
    collectMatches(path, matches, true);
    return matches.empty() ? nullptr : matches.front();
}

void Node::collectMatches(std::string_view path, std::vector<Node*>& matches, bool shownOnly) const {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    // An empty path, or an empty part as in "a." or ".b", matches nothing.
    if (first.empty()) return;
    // For "menu.ok", nodes not called menu are searched through with the whole path, and below a
    // menu the search goes on with "ok". A node that matches the last part is not searched
    // further, so a namesake inside it is not found.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (shownOnly && !(*child)->visible()) continue;
        if ((*child)->name_ != first) {
            (*child)->collectMatches(path, matches, shownOnly);
        } else if (dot == std::string_view::npos) {
            matches.push_back(child->get());
        } else {
            (*child)->collectMatches(path.substr(dot + 1), matches, shownOnly);
        }
    }
}

Node& Node::at(Point position) {
    position_ = position;
    return *this;
}

Node& Node::moving(Motion motion) {
    motion_ = std::move(motion);
    return *this;
}

Node& Node::clippedTo(Rect area) {
    clip_ = area;
    return *this;
}

Node& Node::shownWhile(std::function<bool()> condition) {
    condition_ = std::move(condition);
    return *this;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::shown() const {
    return visible() && (!parent_ || parent_->shown());
}

void Node::resetAge() {
    // A node at 0 ends the walk, so a subtree that stays hidden costs one step per tick and not a
    // full traversal.
    if (std::exchange(age_, 0) == 0) return;
    for (const auto& child : children_) child->resetAge();
}

Point Node::placeInParent() const {
    // Uses whole ticks without blend, so taps are tested against the place at the last tick, not
    // the one drawn in between.
    return motion_ ? position_ + motion_({static_cast<float>(age_), 0}).at : position_;
}

Point Node::placeOnCanvas() const {
    return parent_ ? parent_->placeOnCanvas() + placeInParent() : placeInParent();
}

void Node::everyTick(std::string_view name, Handler handler) {
    if (!isRegistered(name)) handlers_.push_back({std::string(name), std::move(handler)});
}

void Node::nextTick(std::string_view name, Handler handler) {
    if (!isRegistered(name)) handlers_.push_back({std::string(name), std::move(handler), /*once=*/true});
}

void Node::unregister(std::string_view name) {
    std::erase_if(handlers_, [&](const TickHandler& handler) { return handler.name == name; });
}

bool Node::isRegistered(std::string_view name) const {
    return std::ranges::find(handlers_, name, &TickHandler::name) != handlers_.end();
}

void Node::draw(const Painter& painter, float blend) const {
    if (!visible()) return;
    const Moment moment{static_cast<float>(age_) + blend, blend};
    Pose pose = motion_ ? motion_(moment) : Pose{};
    // The motion's shift is added to the fixed position and does not replace it.
    pose.at = pose.at + position_;

    Painter inner = painter.posed(pose);
    // Clipped after posing, so the area is in the node's own coordinates and moves along with it.
    if (clip_) inner = inner.clipped(*clip_);
    paint(inner, moment);
    for (const auto& child : children_) child->draw(inner, blend);
}

Node* Node::hit(Point point) {
    if (!kCanvas.contains(point)) return nullptr;
    // hitFrom expects the parent's coordinates: with the parent at (100, 50), canvas point (130,
    // 70) becomes (30, 20).
    return hitFrom(parent_ ? point - parent_->placeOnCanvas() : point);
}

Node* Node::hitFrom(Point inParent) {
    if (!visible()) return nullptr;
    const Point local = inParent - placeInParent();
    if (clip_ && !clip_->contains(local)) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* found = (*child)->hitFrom(local)) return found;
    }
    return takesTapAt(local) ? this : nullptr;
}

}  // namespace reelfront
