/*
 * Drops a newspaper page onto the screen to report a raid. Two timelines work together: the
 * popup's own brings the page down and stops at frame 10, and the clip newspaper2 inside the page
 * selects the article. reportRaid() sets both going.
 */
#include "hub/popups/newspaper.h"

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

constexpr int kLanded = 10;
constexpr int kRaidArticle = 2;

}  // namespace

Newspaper::Newspaper(Game& game) : Popup("newspaper", kLanded), game_(game) {
    onFrame(kLanded, [this] { stop(); });

    Node& opened = during(2, kLanded);
    ui::backdrop(opened);
    Node& page = ui::picture(opened, "popup/newspaper", {360, 590}).moving([this](Moment moment) {
        // The page starts 900 above its place and arrives at frame 10.
        return Pose{.at = {0, mix(-900, 0, overshoot(progress(playhead(moment), 1, kLanded)))}};
    });
    ui::label(page, "The Frontline Times", theme::stamped(62).fitted(430), {0, -352});

    newspaper2_ = &page.add<Clip>("newspaper2", kRaidArticle);
    Node& article = newspaper2_->during(kRaidArticle);
    ui::label(article, "Base raided!", theme::stamped(112, theme::kDarkRust), {0, -232});
    ui::label(article, "Enemy strikes while commander is away", theme::stamped(36), {0, -160});
    ui::picture(article, "scene/news_photo", {0, 25});
    ui::label(article,
              "Raiders took one building or unit for each day the base stood unwatched. Survey the damage, "
              "and buy back what was lost in the war store.",
              theme::sentence(24, theme::kNight).wrapped(540), {0, 252});

    // The button belongs to the landing frame alone, so the paper cannot be put away while it is
    // still falling.
    ui::button(during(kLanded), "button_2", {360, 1046}, {{340, 100}, ui::Tone::gold, {}, "Back to duty"})
        .onTap([this] { gobackNews(); });
}

void Newspaper::reportRaid() {
    gotoAndPlay(2);
    // Frame 1 of the inner clip has no article, so without this step the page could land with its
    // headline alone.
    newspaper2_->gotoAndStop(kRaidArticle);
}

void Newspaper::gobackNews() {
    game_.play(kClick);
    close();
}

}  // namespace reelfront
