/*
 * Builds whole play steps out of taps, ticks and screen checks. Nearly every step goes through
 * press, which waits until a control can be tapped, taps it and ticks once; waitUntil drives the
 * clock for it and turns a stall into an exception. Larger steps chain smaller ones and rely on
 * the screen the previous one left, as attack does from purchase to return.
 */
#include "playtest/player.h"

#include "battlefield/target_marker.h"
#include "hub/base/war_store_items.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kPatience = 600;  // ticks

}  // namespace

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int waited = 0; !condition(); ++waited) {
        // The condition is tested before each tick, so one that already holds costs no time, and
        // one that comes true on tick 600 still passes.
        if (waited == kPatience)
            throw std::runtime_error("waited in vain on " + screen() + " for " + std::string(what));
        tick();
    }
}

void Player::waitForScreen(std::string_view name) {
    waitUntil([&] { return screen() == name; }, name);
    tick();
}

void Player::press(std::string_view path) {
    waitUntil([&] { return canTap(path); }, path);
    tap(path);
    tick();
}

void Player::playTutorial() {
    tick();
    press("startbtn");
    for (const char* control : kTutorialTaps) press(control);
    press("closeMenuBtn");
    waitUntil([this] { return canTap("spinBtn"); }, "the menu to close");
}

void Player::resume() {
    tick();
    press("startbtn");
    if (look("newspaper").frame != 1) press("button_2");
    for (const Control& control : tappable()) {
        if (control.path.starts_with("claimBtn")) press(control.path);
    }
    if (canTap("cancelBtn3")) press("cancelBtn3");
}

void Player::goToBase() {
    if (screen() != "base") press("baseBtn1");
}

void Player::goToCommandRoom() {
    if (screen() != "comroom") press("comRmBtn");
}

void Player::openMenu() {
    press("menuBtn");
    waitUntil([this] { return canTap("closeMenuBtn"); }, "the menu");
}

void Player::fillWarChest() {
    press("plusCashBtn");
    press("buyCashBtn4");
}

void Player::browseTo(Kind kind) {
    const bool building = kStructures.contains(kind);
    goToBase();
    press(building ? "buildshopBtn" : "recruitshopBtn");
    waitUntil([&] { return canTap(building ? "scrollBtn1" : "scrollBtn2"); }, "the war store");
    const WarItem& item = warItem(kind);
    // A locked item shows its lock in place of a usable buy button, so either one proves that the
    // first page is the right one.
    if (canTap(item.buyButton) || canTap(item.lock)) return;
    press(building ? "scrollBtn1" : "scrollBtn2");
    waitUntil([&] { return canTap(building ? "scrollupBtn1" : "scrollupBtn2"); }, "the second page");
}

void Player::buy(Kind kind) {
    browseTo(kind);
    press(warItem(kind).buyButton);
    // The tap alone does not prove a purchase, so ownership is checked afterwards.
    if (!state().owns(kind)) throw std::runtime_error("could not buy " + std::string(wordFor(kind)));
}

void Player::rig(ReelOutcome outcome) {
    // Spreads the outcomes evenly from 0 up: with five of them, index 1 would queue 0.25. The last
    // would give 1.0, so the cap holds it at 0.99.
    queueRandom(std::min(static_cast<double>(indexOf(outcome)) / (kWords<ReelOutcome>.size() - 1), 0.99));
}

void Player::spin() {
    press("spinBtn");
    waitUntil([this] { return !shell().game().run().spinning; }, "the spin to end");
}

void Player::buyAttack() {
    press("buyAttackBtn");
    waitForScreen("worldMap");
}

void Player::scrollTo(const std::string& path) {
    // East to the edge of the world, then back west.
    for (const char* arrow : {"goEastBtn", "goEastBtn2", "goWestBtn2", "goWestbtn"}) {
        // Once the control is within reach, the remaining arrows are skipped. If no arrow brings
        // it there, the loop ends without an error and the caller's press times out instead.
        if (canTap(path) || !canTap(arrow)) continue;
        press(arrow);
        waitUntil([this] { return screen() != "scrolling"; }, "the map to stop");
    }
}

void Player::enterBase(Territory territory) {
    const std::string pin = std::string(wordFor(territory)) + "Pin";
    scrollTo(pin);
    press(pin);
    // The markers take no tap that could be the pin's second one.
    tick(ui::kDoubleTapTicks);
}

void Player::fight(Kind target) {
    press(markerName(target));
    // The result page may offer either button, so returnFromBattle has to look again at which one
    // is there.
    waitUntil([this] { return canTap("continBtn1") || canTap("continBtn"); }, "the result");
    tick();
}

void Player::fightFirstTarget() {
    // The order of kTargetKinds decides which target is hit when several can be tapped.
    const auto* target =
        std::ranges::find_if(kTargetKinds, [this](Kind kind) { return canTap(markerName(kind)); });
    if (target == kTargetKinds.end()) throw std::runtime_error("there is nothing to attack");
    fight(*target);
}

void Player::returnFromBattle() {
    press(canTap("continBtn") ? "continBtn" : "continBtn1");
}

void Player::attack(Territory territory) {
    buyAttack();
    enterBase(territory);
    fightFirstTarget();
    returnFromBattle();
}

}  // namespace reelfront
