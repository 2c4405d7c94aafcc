/*
 * Shows a scene when it differs from the last one, then prepares the art forecast for a newly
 * entered screen.
 */
#include "app/presenter.h"

#include <utility>

#include "app/forecast.h"

namespace reelfront {

bool Presenter::present(float blend) {
    if (shell_.stage().awaitsOneShot()) return false;
    Scene scene = shell_.stage().scene(blend);
    if (scene == shown_) return false;
    shown_ = std::move(scene);
    canvas_.show(shown_);

    const int screens = shell_.game().screensEntered();
    // Starting from 0 against the title's 1, the first picture forecasts too.
    if (std::exchange(screensForecast_, screens) != screens) canvas_.prepare(forecast(shell_.game()));
    return true;
}

}  // namespace reelfront
