// The device around the game: its browser and its screen saver.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace reelfront {

class Browser {
public:
    virtual ~Browser() = default;

    // Hands a web address to the system. Anything else could start some other program, and is refused.
    bool openLink(const std::string& url) {
        const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
        const bool isOneWord = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 127; });
        return isWeb && isOneWord && open(url);
    }

private:
    virtual bool open(const std::string& url) = 0;
};

class Display {
public:
    virtual ~Display() = default;

    virtual void keepAwake() = 0;
};

}  // namespace reelfront
