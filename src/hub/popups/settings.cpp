/*
 * Builds the settings popup on one timeline: frame 2 holds the switches and the reset, frame 3 the
 * rules and frame 4 the credits. The music and sound switches are two-frame clips. A tap on one
 * writes the new value to the hub's state, applies it to the sounds, saves, and then turns the
 * clip to match. Entering frame 2 sets both clips afresh from the state. The reset question is a
 * separate popup inside this one, which is why dismiss() closes both. The pointers to the switches
 * and the question are null until the constructor's layout calls have run.
 */
#include "hub/popups/settings.h"

#include "hub/popups/manual.h"
#include "ui/widgets.h"

namespace reelfront {
namespace {

enum Page { kSwitchesPage = 2, kRulesPage, kCreditsPage };
enum SwitchLook { kOn = 1, kOff };

constexpr Point kRowIcon{-210, 0};
constexpr Point kSwitchPlace{160, 0};

// The row's icon is part of the switch, so that a muted row shows a muted icon.
Clip& addSwitch(Node& row, std::string name, const std::string& icon, const std::function<void(bool)>& set) {
    constexpr Size kSize{170, 80};
    Clip& toggle = row.add<Clip>(std::move(name), kOff);
    toggle.at(kSwitchPlace);
    // The icon hangs on the switch but must land on the row's icon place, so the switch's own
    // offset is taken off: -210 - 160 = -370.
    ui::picture(toggle.during(kOn), icon, kRowIcon - kSwitchPlace);
    ui::picture(toggle.during(kOff), icon + "_off", kRowIcon - kSwitchPlace);

    // The handler keeps its own copy of `set`, because the function object passed in is a
    // temporary that is gone once the row is laid out.
    Button& mute = ui::tapArea(toggle.during(kOn), "mute_btn", {}, kSize).onTap([set] { set(false); });
    ui::picture(mute, "ui/switch_on", {});
    ui::label(mute, "On", theme::heading(36), {-33, 0});

    Button& play = ui::tapArea(toggle.during(kOff), "play_btn", {}, kSize).onTap([set] { set(true); });
    ui::picture(play, "ui/switch_off", {});
    ui::label(play, "Off", theme::heading(36), {35, 0});
    return toggle;
}

// Leave the icon empty for a row that gets a switch, since addSwitch() puts one on the same place.
Node& addRow(Node& page, float y, std::string_view title, std::string_view icon = {}) {
    Node& row = ui::frame(page, "ui/card", {0, y}, {540, 120});
    if (!icon.empty()) ui::picture(row, icon, kRowIcon);
    ui::label(row, title, theme::heading(46).aligned(Align::left), {-156, 0});
    return row;
}

}  // namespace

Settings::Settings(Hub& hub) : Popup("mysettings", kCreditsPage), hub_(hub) {
    setLabel("rules", kRulesPage);
    setLabel("credits", kCreditsPage);
    // soundsCheck() can only turn a switch off, so both are first put to on. Without that, a
    // switch once greyed would stay so after its setting had changed elsewhere.
    onFrame(kSwitchesPage, [this] {
        musicBtn_->gotoAndStop(kOn);
        soundBtn_->gotoAndStop(kOn);
        // At once, so that the page never opens with a wrong switch, and again on the tick, as ever.
        soundsCheck();
        nextTick("soundsCheck", [this] { soundsCheck(); });
    });

    layOutSwitches(addPage(kSwitchesPage, "Settings", {620, 610}));
    layOutRules(addPage(kRulesPage, "Rules", kManualPage));
    layOutCredits(addPage(kCreditsPage, "Credits", kManualPage));
    layOutResetQuestion();
}

void Settings::showRules() {
    gotoAndStop(kRulesPage);
}

void Settings::showCredits() {
    gotoAndStop(kCreditsPage);
}

Node& Settings::addPage(int frame, std::string_view title, Size size) {
    Node& page = ui::dialog(during(frame), title, size);
    // Keeps 86 units from the dialog's lower edge at any size; on the switches page that is 610 /
    // 2 - 86 = 219.
    ui::button(page, "backBtnSet", {0, size.height / 2 - 86}, {{280, 96}, ui::Tone::gold, {}, "Back"})
        .onTap([this] { closeSettings(); });
    return page;
}

void Settings::layOutSwitches(Node& page) {
    // The three rows stand 128 apart and their cards are 120 high, which leaves gaps of 8.
    musicBtn_ =
        &addSwitch(addRow(page, -172, "Music"), "musicBtn", "icon/music", [this](bool on) { setMusic(on); });
    soundBtn_ =
        &addSwitch(addRow(page, -44, "Sound"), "soundBtn", "icon/sound", [this](bool on) { setSound(on); });
    ui::button(addRow(page, 84, "Progress", "icon/reset"), "resetBtn1", kSwitchPlace,
               {{170, 80}, ui::Tone::rust, {}, "Reset"})
        .onTap([this] { resetGameAsk(); });
}

void Settings::layOutResetQuestion() {
    resetConfirm_ = &add<Popup>("resetConfirm");
    Node& row = ui::notice(resetConfirm_->during(2),
                           {"New game?",
                            {"icon/warning", 2.4f},
                            "Your cash, your base and all your conquests will be lost for good.",
                            ui::Mood::alarm});
    ui::button(row, "cancelBtn2", ui::kRightButton, {ui::kHalfButton, ui::Tone::gold, {}, "Keep playing"})
        .onTap([this] { resetGameCancel(); });
    ui::button(row, "resetBtn2", ui::kLeftButton, {ui::kHalfButton, ui::Tone::rust, {}, "New game"})
        .onTap([this] { hub_.resetGame(); });
}

void Settings::soundsCheck() {
    if (!hub_.state().musicOn) musicBtn_->gotoAndStop(kOff);
    if (!hub_.state().soundOn) soundBtn_->gotoAndStop(kOff);
}

void Settings::setMusic(bool on) {
    hub_.play(kClick);
    hub_.state().musicOn = on;
    hub_.sounds().pauseMusic(!on);
    hub_.saveGame();
    musicBtn_->gotoAndStop(on ? kOn : kOff);
}

// Sound is unmuted before the click so that the click can be heard. Turning it off mutes first and
// plays no click.
void Settings::setSound(bool on) {
    hub_.sounds().setMuted(!on);
    if (on) hub_.play(kClick);
    hub_.state().soundOn = on;
    hub_.saveGame();
    soundBtn_->gotoAndStop(on ? kOn : kOff);
}

void Settings::resetGameAsk() {
    hub_.play(kClick);
    resetConfirm_->open();
}

void Settings::resetGameCancel() {
    hub_.play(kClick);
    resetConfirm_->close();
}

// The way out by a page's back button. dismiss() on its own, as closeAll() in SharedPopups calls
// it, neither clicks nor saves.
void Settings::closeSettings() {
    hub_.play(kClick);
    hub_.saveGame();
    dismiss();
}

void Settings::dismiss() {
    resetConfirm_->close();
    close();
}

}  // namespace reelfront
