// The tree of display objects. A node has a name, a place, children that lie over it in order, and handlers
// that run on the stage's ticks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/painter.h"

namespace reelfront {

class Clip;

using Handler = std::function<void()>;

// The time at which a node is drawn.
struct Moment {
    float age = 0;    // ticks since the node came on screen, `blend` included
    float blend = 0;  // how far the display has come from the last tick towards the next, 0 to 1
};

// Moves a node as time passes. Tap areas follow the shift in Pose::at, but not scale, turn or opacity.
using Motion = std::function<Pose(Moment)>;

class Node {
public:
    explicit Node(std::string name = {}) : name_(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    const std::string& name() const { return name_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;

    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    // Becomes the topmost child of `parent`.
    void moveTo(Node& parent);
    void bringToFront() { moveTo(*parent_); }

    // Names joined by dots, each looked for at any depth below the one before. Nodes on screen come first,
    // and of those the topmost.
    Node* find(std::string_view path) const;
    // The same search among the nodes on screen only, which skips whatever is hidden: cheap enough to run
    // on every picture.
    Node* findShown(std::string_view path) const;

    Node& at(Point position);
    Node& moving(Motion motion);
    // Neither draws nor takes taps outside `area`.
    Node& clippedTo(Rect area);
    // Is on screen only while `condition` holds.
    Node& shownWhile(std::function<bool()> condition);
    void setVisible(bool visible);
    // Whether it and all its ancestors are visible.
    bool shown() const;
    // Whole ticks since it came on screen.
    int age() const { return age_; }
    Point placeOnCanvas() const;

    // A node's handlers run first come, first served, starting with the next tick.
    // Registering a name that is already registered changes nothing.
    void everyTick(std::string_view name, Handler handler);
    void nextTick(std::string_view name, Handler handler);
    void unregister(std::string_view name);
    bool isRegistered(std::string_view name) const;

    void draw(const Painter& painter, float blend) const;
    // The topmost node, this one or below, that takes a tap at this point of the canvas.
    Node* hit(Point point);

    // The words it shows, if showing words is what it is for.
    virtual std::optional<std::string> text() const { return std::nullopt; }

protected:
    // Draws the node itself, beneath its children.
    virtual void paint(const Painter&, Moment) const {}
    virtual bool takesTapAt(Point /*local*/) const { return false; }

private:
    friend class Stage;

    struct TickHandler {
        std::string name;
        Handler run;
        bool once = false;
        bool due = false;  // it was registered before the running tick began
    };

    // Every tick asks this of every node, and a dynamic_cast would be most of its cost.
    virtual Clip* asClip() { return nullptr; }
    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void collectMatches(std::string_view path, std::vector<Node*>& matches, bool shownOnly) const;
    bool visible() const { return visible_ && (!condition_ || condition_()); }
    void resetAge();
    Point placeInParent() const;
    Node* hitFrom(Point inParent);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Point position_;
    Motion motion_;
    std::optional<Rect> clip_;
    std::function<bool()> condition_;
    bool visible_ = true;
    int age_ = 0;
    std::vector<TickHandler> handlers_;
};

}  // namespace reelfront
