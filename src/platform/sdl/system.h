// Starting SDL's subsystems, and the small services of the device: its data folder and its browser.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"

namespace reelfront::sdl {

// Keeps some of SDL's subsystems running for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(unsigned flags);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool started() const { return started_; }

private:
    unsigned flags_;
    bool started_ = false;
};

// Hides standard error while it lives. Sound and display libraries print a page of their own when they find
// no device, where the player should read one line of ours.
class QuietProbe {
public:
    QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
    ~QuietProbe();

private:
    int realError_;
};

// Where the system wants this game's saved data.
std::filesystem::path defaultDataFolder();

class SystemBrowser : public Browser {
    bool open(const std::string& url) override;
};

}  // namespace reelfront::sdl
