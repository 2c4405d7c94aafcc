// One screen of the game, made on entry and dropped when it is left.
//
// A constructor only lays the screen out and changes nothing in the game. That lets the container build a
// screen ahead of time, to learn which art it will need. Whatever an entry does belongs in setUp().
#pragma once

#include "stage/node.h"
#include "ui/cash_bar.h"

namespace reelfront {

class Screen : public Node {
public:
    virtual void setUp() {}
    virtual void leave() {}
    // Paints art that is not on screen yet but may be at any moment, so that it can be made ready.
    virtual void foresee(const Painter&) const {}

    void textup() {
        if (cashBar_) cashBar_->textup();
    }

    // Where the container puts the widgets that it carries from screen to screen.
    Node& carried() { return carried_; }

protected:
    void addCashBar(const GameState& state) { cashBar_ = &front_.add<CashBar>(state); }

    // The layers, back to front.
    Node& scenery_ = add();
    Node& carried_ = add();
    Node& popups_ = add();
    Node& front_ = add();
    CashBar* cashBar_ = nullptr;
};

}  // namespace reelfront
