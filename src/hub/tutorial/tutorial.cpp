#include "hub/tutorial/tutorial.h"

#include <stdexcept>
#include <string>

#include "stage/easing.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum class OwnButton { none, next, finish };

// Where the arrow comes in from, to keep it off what the page speaks of.
enum class Approach {
    // From below a control near the top or a lit context, else from above.
    aboveOrBelow,
    fromTheRight,
    // Up at a lit store card, from under its picture: over the next card's picture, clear of its words.
    underTheCardArt,
};

struct Focus {
    const char* control = nullptr;
    // What is lit, from the control's centre, if that is more than the control.
    Rect context{};
    Approach approach = Approach::aboveOrBelow;
};

constexpr Rect kStoreCard{-414, -163, 624, 214};
constexpr Rect kNotice{-445, -550, 620, 646};

// Across the speech box from its centre, where its buttons hang below it.
struct ButtonPlaces {
    float main = 216;
    float skip = -256;
};

struct Page {
    std::string_view advice;
    float y;                       // of the speech box, clear of what the page is about
    std::array<Focus, 2> focus{};  // it points at the first of these that can be tapped
    OwnButton button = OwnButton::none;
    // Whether tapping the control would get the player nowhere, so that the page must not insist on it.
    bool (*futile)(const GameState&) = nullptr;
    TutorialPage name = TutorialPage::none;
    ButtonPlaces buttons{};
    // Whether the speech box, its foot kept where `y` puts it, reaches up over the whole top bar, so that
    // none of the bar is seen above it.
    bool overTheBar = false;
    // Whether a popup that the page speaks of lies beneath and has dimmed the screen under it already.
    bool overAPopup = false;
};

template <Kind Wanted>
bool alreadyOwned(const GameState& state) {
    return state.owns(Wanted);
}

bool unarmed(const GameState& state) {
    return !state.ownsAny(kAttackUnits);
}

constexpr int kFirstPage = 2;

const std::string kConquestAdvice =
    std::to_string(kTerritories.size()) +
    " territories, each with a base. Destroy all of a base and its land is yours.";

const Page kPages[] = {
    {"Welcome, Commander! This empty field is your base. Tap Build to break ground.",
     820,
     {Focus{"buildshopBtn"}}},
    {"Every army starts with a roof over its head. Build the barracks.",
     960,
     {Focus{"buyBarracks", kStoreCard, Approach::underTheCardArt}},
     OwnButton::none,
     alreadyOwned<Kind::barracks>},
    {"Splendid! Now let's fill those bunks. Tap Recruit.", 460, {Focus{"recruitshopBtn"}}},
    {"Infantry is cheap and eager. Recruit a squad.",
     760,
     {Focus{"buyInfantry", kStoreCard, Approach::underTheCardArt}},
     OwnButton::none,
     alreadyOwned<Kind::infantry>},
    {"The troops are ready. Follow me to the command room.", 460, {Focus{"comRmBtn"}}},
    {.advice = "This machine runs the war: it pays cash and orders attacks. Give it a spin!",
     .y = 250,
     .focus = {Focus{"spinBtn", {}, Approach::fromTheRight}},
     .name = TutorialPage::spin},
    {"Round and round she goes. I have a good feeling about this one!", 250},
    // Skip stands over Canada's empty north, off the pins of Alaska and Greenland.
    {.advice = "An attack! Drill first: tap the practice island, then Attack.",
     .y = 140,
     .focus = {Focus{"attackitBtn", kNotice}, {"MEXbtn"}},
     .name = TutorialPage::drill,
     .buttons = {.skip = 90},
     .overTheBar = true},
    {"Each attack goes for one target. Tap their tanks!",
     270,
     {Focus{"tankstarget"}},
     OwnButton::none,
     unarmed},
    {"Charge! Your strongest unit always leads the attack.", 420},
    {"Direct hit! Every victory earns a bonus. Let's go and collect it.", 440, {Focus{"continBtn1"}}},
    {.advice = "Well fought! Now come and see what is left to conquer.",
     .y = 860,
     .focus = {Focus{"worldBtn"}},
     .name = TutorialPage::debrief},
    // Over the top bar, with both buttons between the pins of Alaska, Canada and Greenland.
    {.advice = kConquestAdvice,
     .y = 132,
     .button = OwnButton::next,
     .buttons = {.main = 80, .skip = -120},
     .overTheBar = true},
    {"The arrows scroll the map. For now, head back to the command room.", 640, {Focus{"menuBtnMap"}}},
    {"One last thing. Open the menu.", 640, {Focus{"menuBtn"}}},
    {.advice = "Here are the rules, the settings and your daily bonus. Claim it every day!",
     .y = 1000,
     .button = OwnButton::next,
     .overAPopup = true},
    {.advice = "That's all, Commander. Spin, build, and bring me the world!",
     .y = 1000,
     .button = OwnButton::finish,
     .overAPopup = true},
};

const int kLastPage = kFirstPage + static_cast<int>(std::size(kPages)) - 1;

int pageNamed(TutorialPage name) {
    for (int page = kFirstPage; page <= kLastPage; ++page) {
        if (kPages[page - kFirstPage].name == name) return page;
    }
    throw std::out_of_range("no such tutorial page");
}

// Skip is offered from the drill on, once the player has seen the whole road to a battle.
const int kFirstSkippablePage = pageNamed(TutorialPage::drill);
constexpr Size kBox{690, 200};

// Where a speech box over the top bar begins: just below the screen's edge, above the whole bar.
constexpr float kOverTheBar = 4;

// What lies under a page sinks this far into shadow, but what the page points at.
constexpr Color kShade = theme::kDim.faded(0.75f);

const Page& pageAt(int frame) {
    return kPages[frame - kFirstPage];
}

Rect boxOf(const Page& page) {
    const float bottom = page.y + kBox.height / 2;
    const float top = page.overTheBar ? kOverTheBar : bottom - kBox.height;
    return {theme::kCentre.x - kBox.width / 2, top, kBox.width, bottom - top};
}

void paintSpotlight(const Painter& painter, const Rect& control, const Focus& focus, float age) {
    const Rect& context = focus.context;
    const Rect spot = context.empty() ? control : context.moved(control.centre());
    painter.fill({0, 0, kCanvas.width, spot.y}, kShade);
    painter.fill({0, spot.bottom(), kCanvas.width, kCanvas.height - spot.bottom()}, kShade);
    painter.fill({0, spot.y, spot.x, spot.height}, kShade);
    painter.fill({spot.right(), spot.y, kCanvas.width - spot.right(), spot.height}, kShade);
    painter.picture({"ui/focus", 1, spot.grown(9).size()}, {.at = spot.centre()});

    // The arrow bounces for a few seconds and then holds still, so that the screen can rest.
    const float bounce = 20 * std::abs(std::sin(progress(age, 0, 120) * 7 * kPi));
    if (focus.approach == Approach::underTheCardArt) {
        constexpr float kArtFromCardEdge = 112;
        painter.picture({"ui/pointer"},
                        {.at = {spot.x + kArtFromCardEdge, spot.bottom() + 62 + bounce}, .turn = 180});
        return;
    }
    if (focus.approach == Approach::fromTheRight) {
        painter.picture({"ui/pointer"},
                        {.at = control.centre() + Point{control.width / 2 + 62 + bounce, 0}, .turn = 90});
        return;
    }
    const float reach = control.height / 2 + 62 + bounce;
    const bool fromBelow = control.y < 200 || !context.empty();
    painter.picture({"ui/pointer"}, {.at = control.centre() + Point{0, fromBelow ? reach : -reach},
                                     .turn = fromBelow ? 180.f : 0});
}

}  // namespace

Tutorial::Tutorial(Hub& hub, Node& beneath) : Clip("tutorial", kLastPage), hub_(hub), beneath_(beneath) {
    setLabel("spint", pageNamed(TutorialPage::spin));
    onFrame(pageNamed(TutorialPage::debrief), [this] { preparePracticeBase(); });
    for (int page = kFirstPage; page <= kLastPage; ++page) layOutPage(page);
}

void Tutorial::layOutPage(int number) {
    const Page& page = pageAt(number);
    Node& sheet = during(number);
    sheet.add<Drawing>([this, &page](const Painter& painter, Moment moment) {
        const Button* control = pointedAt();
        if (!control) return;
        const Focus& focus = page.focus[control->name() == page.focus[0].control ? 0 : 1];
        paintSpotlight(painter, control->areaOnCanvas(), focus, moment.age);
    });

    const Rect place = boxOf(page);
    Node& box = ui::frame(sheet, "ui/bubble", place.centre(), place.size()).moving(ui::popIn);
    // The advisor stands on the box's foot.
    ui::picture(box, "people/advisor", {-236, place.height / 2 - 116});
    ui::label(box, page.advice, theme::bold(30, theme::kNight).aligned(Align::left).wrapped(440), {-124, -2});

    const Point mainPlace{page.buttons.main, place.height / 2 + 34};
    if (page.button == OwnButton::next) {
        ui::button(box, "tutnxtBtn", mainPlace, {{220, 96}, ui::Tone::gold, {}, "Next"}).onTap([this] {
            nextFrame();
        });
    }
    if (page.button == OwnButton::finish) {
        ui::button(box, "tutFinBtn", mainPlace, {{220, 96}, ui::Tone::gold, {}, "Finish"}).onTap([this] {
            tutFin();
        });
    } else if (number >= kFirstSkippablePage) {
        ui::button(box, "tutFinBtn", {page.buttons.skip, mainPlace.y},
                   {{140, 80}, ui::Tone::steel, {}, "Skip"})
            .onTap([this] { tutFin(); });
    }
}

void Tutorial::begin() {
    gotoAndStop(kFirstPage);
}

void Tutorial::turnTo(TutorialPage page) {
    gotoAndStop(pageNamed(page));
}

void Tutorial::tutCheck1() {
    GameState& state = hub_.state();
    hub_.platform().log.debug("tutorialComplete? ", state.tutorialComplete);
    if (state.tutorialStarted) return;
    state.tutorialComplete = false;
    begin();
}

const Button* Tutorial::pointedAt() const {
    const Page& page = pageAt(frame());
    if (page.futile && page.futile(hub_.state())) return nullptr;
    for (const Focus& focus : page.focus) {
        const auto* control =
            focus.control ? dynamic_cast<const Button*>(beneath_.findShown(focus.control)) : nullptr;
        if (control && control->reachableIn(beneath_)) return control;
    }
    return nullptr;
}

void Tutorial::paint(const Painter& painter, Moment) const {
    // A page that only explains dims what lies under it as the others do; over a popup that has dimmed the
    // screen already, only lightly, since the player is meant to read the popup.
    if (frame() < kFirstPage) return;
    const Page& page = pageAt(frame());
    if (page.button != OwnButton::none)
        painter.fill(kCanvas, page.overAPopup ? theme::kDim.faded(0.3f) : kShade);
}

bool Tutorial::takesTapAt(Point point) const {
    if (frame() < kFirstPage) return false;
    if (pageAt(frame()).button != OwnButton::none) return true;
    const Button* control = pointedAt();
    return control && beneath_.hit(point) != control;
}

void Tutorial::preparePracticeBase() {
    constexpr KindSet kLeftOut{Kind::plane, Kind::aaguns, Kind::silo, Kind::nuke};
    EnemyBase& practice = hub_.state().practice;
    practice.shield = 1;
    for (const Kind kind : kBaseKinds) practice.buildings[kind].owned = !kLeftOut.contains(kind);
    practice.buildings[Kind::tanks].condition = BuildingState::full;
}

void Tutorial::tutFin() {
    hub_.state().tutorialComplete = true;
    hub_.saveGame();
    gotoAndStop(1);
}

}  // namespace reelfront
