#!/usr/bin/env bash
# Runs the real game on the current X display: scenarios.sh BUILD_FOLDER SCENARIO
set -euo pipefail

build=$1
work=$(mktemp -d)
save=$work/data/myyySharedObject.json
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# The display libraries keep allocations of their own until exit.
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    cat "$work/errors" >&2
    exit 1
}

eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    fail "waited in vain for: $*"
}

saved() { grep -qF "\"$1\": $2," "$save" 2>/dev/null; }
find_window() { window=$(xdotool search --onlyvisible --name '^Reelfront$'); }
# The music starts on the tick that loads the game.
has_loaded() { readlink "/proc/$game/fd/"* 2>/dev/null | grep -q sndtrack; }

start() {
    "$build/reelfront" --data-dir "$work/data" 2>errors &
    game=$!
    eventually find_window
    eventually has_loaded
}

expect_clean_exit() {
    wait "$game" || fail "the game exited with status $?"
    game=
    [[ ! -s errors ]] || fail "the game complained"
}

# click X Y: one click on a point of the canvas, once what was moving has had time to stop.
click() {
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local height=$((WIDTH * 16 < HEIGHT * 9 ? WIDTH * 16 / 9 : HEIGHT))
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 360) * height / 1280)) \
        $((HEIGHT / 2 + ($2 - 640) * height / 1280)) click 1
}

# refused WORDS COMMAND...: it must fail, with one line that holds these words.
refused() {
    local words=$1
    shift
    if timeout 20 "$@" 2>errors; then fail "not refused: $*"; fi
    [[ $(wc -l <errors) == 1 ]] && grep -qF -- "$words" errors || fail "expected one line with '$words'"
}

escape() {
    start
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((HEIGHT <= 1000 && HEIGHT > WIDTH)) || fail "a window of $WIDTH x $HEIGHT does not suit the desktop"
    xdotool windowfocus --sync "$window" key space
    sleep 0.5
    [[ ! -e $save ]] || fail "a key other than Escape ended the game"
    xdotool key Escape
    expect_clean_exit
    saved cash 102000 || fail "Escape did not save"
}

tutorial() {
    start
    click 360 1140
    eventually saved cash 102000
    click 360 1224
    eventually saved tutorialStarted true
    xdotool windowsize --sync "$window" 900 500
    click 462 631
    eventually saved barracksOwned true
    rm "$save"
    "$build/close_window" "$window"
    expect_clean_exit
    saved cash 2000 || fail "closing the window did not save"
}

signals() {
    for signal in INT TERM HUP; do
        rm -f "$save"
        start
        kill -"$signal" "$game"
        expect_clean_exit
        saved spins 50 || fail "SIG$signal did not save"
    done

    rm "$save"
    start
    xdotool windowclose "$window"
    eventually saved spins 50

    # An empty or relative XDG_DATA_HOME would follow the folder the game starts from.
    for xdg in "" saves; do
        rm -rf home
        XDG_DATA_HOME=$xdg HOME=$work/home "$build/reelfront" 2>errors &
        game=$!
        eventually find_window
        eventually has_loaded
        kill -TERM "$game"
        expect_clean_exit
        [[ -f home/.local/share/reelfront/myyySharedObject.json && ! -e saves && ! -e /reelfront ]] ||
            fail "XDG_DATA_HOME='$xdg' did not keep the game in HOME/.local/share"
    done
}

# A signal gives back a bought attack that is not yet fought; Cancel on the map forfeits it.
attack() {
    start
    xdotool windowfocus --sync "$window" key Escape
    expect_clean_exit
    sed -i -E -e 's/"cash": [0-9]+/"cash": 600000/' -e 's/"(tutorialComplete|tanksOwned)": false/"\1": true/' "$save"
    cp "$save" rich

    start
    click 360 1140
    click 360 1224
    sleep 2
    kill -TERM "$game"
    expect_clean_exit
    saved cash 600000 || fail "SIGTERM did not give the attack back"

    cp rich "$save"
    start
    click 360 1140
    click 360 1224
    click 604 174
    xdotool windowfocus --sync "$window" key Escape
    expect_clean_exit
    saved cash 100000 || fail "the attack was not bought, or Cancel did not forfeit it"
}

refusals() {
    refused --help "$build/reelfront" --frobnicate
    refused "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$build/reelfront" --data-dir data

    mkdir copy
    cp -r "$build/reelfront" "$build/assets" copy
    rm copy/assets/art/battle/missile.svg
    refused missile.svg copy/reelfront --data-dir data

    : >copy/assets/art/battle/missile.svg
    refused missile.svg copy/reelfront --data-dir data

    refused --data-dir env XDG_DATA_HOME= HOME= "$build/reelfront"
    refused --data-dir env XDG_DATA_HOME=data HOME=home "$build/reelfront"

    mkdir "$save"
    refused "$save" "$build/reelfront" --data-dir "$work/data"
    rmdir "$save"

    SDL_AUDIODRIVER=none "$build/reelfront" --data-dir data 2>silent &
    game=$!
    eventually grep -q "no sound device" silent
    refused "already running" "$build/reelfront" --data-dir data
    kill "$game" || fail "the game did not go on without sound"
    wait "$game" || fail "the silent game exited with status $?"
    game=
    [[ $(wc -l <silent) == 1 ]] || fail "expected one warning"
}

"$2"
