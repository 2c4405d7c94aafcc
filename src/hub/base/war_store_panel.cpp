/*
 * Builds one column of war store cards from a shelf and keeps them current by two routes. Price,
 * price colour and button face are asked of the game state as the cards are shown, so they follow
 * the player's cash by themselves. Ticks, locks and the text of missing needs change in refresh(),
 * which the constructor does not call: the panel needs that call once after it is built and again
 * after ownership changes.
 */
#include "hub/base/war_store_panel.h"

#include <functional>

#include "ui/compound.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum TickLook { kNoTick = 1, kTicked };

constexpr Size kCard{624, WarStorePanel::kPitch - 8};
constexpr Size kButton{388, 76};
constexpr Point kButtonAt{102, 56};
constexpr Point kPictureAt{-200, -16};
constexpr float kTextLeft = -88;

}  // namespace

WarStorePanel::WarStorePanel(const GameState& state, const WarShelf& shelf,
                             const std::function<void(const WarItem&)>& buy)
    : state_(state) {
    // The closures and the Card records keep the address of each item, so the shelf must outlive
    // the panel and must not move.
    for (const WarItem& item : shelf) {
        // A card joins cards_ at the end of its turn, so size() here counts the finished ones: the
        // third card sits at 2 * 222 = 444.
        Node& card = ui::frame(*this, "ui/card", {0, kPitch * static_cast<float>(cards_.size())}, kCard);
        card.add<Sprite>(buildingPicture(item.kind, Side::ours, SlotLook::intact, 0.72f)).at(kPictureAt);
        ui::label(card, displayName(item.kind), theme::heading(42).aligned(Align::left), {kTextLeft, -74});
        card.add<Drawing>([this, &item](const Painter& painter, Moment) {
            if (state_.owns(item.kind)) return;
            const Color color = state_.cash >= item.price ? theme::kGold : theme::kEmber;
            painter.text(formatCash(item.price), theme::figures(28, color).aligned(Align::right),
                         {.at = {294, -74}});
        });
        ui::label(card, item.purpose, theme::sentence(24).aligned(Align::left).wrapped(384),
                  {kTextLeft, -18});
        // Out of reach, the button stands in steel beside its price in red, and still says why when tapped.
        Button& buyButton = ui::tapArea(card, std::string(item.buyButton), kButtonAt, kButton);
        // The closure takes its own copy of buy, because the parameter is a reference that may end
        // with the constructor.
        buyButton.onTap([buy, &item] { buy(item); });
        const auto affordable = [this, &item] { return state_.cash >= item.price; };
        const std::string_view caption = kStructures.contains(item.kind) ? "Build" : "Recruit";
        ui::buttonFace(buyButton.add().shownWhile(affordable), {kButton, ui::Tone::olive, {}, caption});
        ui::buttonFace(buyButton.add().shownWhile(std::not_fn(affordable)),
                       {kButton, ui::Tone::steel, {}, caption});

        // Frame 1 of this clip is left bare, so going to kNoTick shows nothing over the buy
        // button.
        Clip& tick = card.add<Clip>(std::string(item.tick), kTicked);
        ui::buttonFace(tick.during(kTicked).at(kButtonAt), {kButton, ui::Tone::dark, "icon/tick", "Owned"});

        // A lock does nothing when tapped. It works by lying over the buy button.
        Button& lock = ui::button(card, std::string(item.lock), kButtonAt, {kButton, ui::Tone::dark});
        ui::picture(lock, "icon/lock", {-158, -4}, 0.7f);
        TextField& missing = ui::label(lock, "", theme::stamped(30, theme::kEmber).fitted(310), {24, -4});
        cards_.push_back({&item, &tick, &lock, &missing});
    }
}

void WarStorePanel::refresh() {
    for (const Card& card : cards_) {
        card.tick->gotoAndStop(state_.owns(card.item->kind) ? kTicked : kNoTick);
        card.lock->setVisible(isLocked(state_, *card.item));
        card.missing->setText(whatIsMissing(state_, *card.item));
    }
}

}  // namespace reelfront
