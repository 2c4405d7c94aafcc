// Messages for whoever started the game: warnings always, debug lines on request.
#pragma once

#include <iomanip>
#include <ostream>
#include <sstream>

namespace reelfront {

class Log {
public:
    Log(std::ostream& out, bool debugging) : out_(out), debugging_(debugging) {}

    bool debugging() const { return debugging_; }

    void warn(const auto&... pieces) const { writeLine("reelfront: ", pieces...); }
    // The arguments are evaluated even when debugging is off; ask debugging() first if they are
    // costly to make.
    void debug(const auto&... pieces) const {
        if (debugging_) writeLine(pieces...);
    }

private:
    void writeLine(const auto&... pieces) const {
        // The line is put together apart, so the number formats set here do not stick to the
        // shared stream.
        std::ostringstream line;
        line << std::boolalpha << std::setprecision(15);
        (line << ... << pieces) << '\n';
        out_ << line.str() << std::flush;
    }

    // Not owned: the stream must outlive the log.
    std::ostream& out_;
    bool debugging_;
};

}  // namespace reelfront
