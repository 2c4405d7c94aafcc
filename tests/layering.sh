#!/usr/bin/env bash
# Each folder of src/ includes only its own headers and those of the folders that it links to in
# src/CMakeLists.txt, directly or through them, and a library's headers only if it links that library itself.
# No folder links, through others, back to itself.
set -euo pipefail
cd "$(dirname "$0")/../src"

faults=0
fault() {
    echo "$*"
    faults=1
}

declare -A named=()   # folder: the libraries that its add_room() names
declare -A folder=()  # library: its folder
declare -A outside=() # folder: the libraries from outside that it links
rooms=()
while read -r room libraries; do
    rooms+=("$room")
    folder[${room//\//_}]=$room
    named[$room]=$libraries
done < <(sed -nE 's/^add_room\(([a-z/]+) *([a-z_ ]*)\)$/\1 \2/p' CMakeLists.txt)
if (($(grep -c '^add_room(' CMakeLists.txt) != ${#rooms[@]})); then
    fault "CMakeLists.txt: an add_room() that this check cannot read; keep each on one line"
fi
while read -r library libraries; do
    outside[${folder[$library]:-?}]+=" $libraries"
done < <(sed -nE 's/^target_link_libraries\(([a-z_]+) +(PUBLIC|PRIVATE) +([^)]*)\)$/\1 \3/p' CMakeLists.txt)

# The folders that a folder reaches through its links, each once, with a space on either side.
declare -A reach=()
reachOf() {
    local room=$1 library found=" "
    [[ -v reach[$room] ]] && return
    reach[$room]=" $room "  # a stand-in, so that a circle ends
    for library in ${named[$room]}; do
        local next=${folder[$library]:-}
        if [[ -z $next ]]; then
            fault "CMakeLists.txt: $room links $library, which is none of the folders here"
            continue
        fi
        reachOf "$next"
        [[ ${reach[$next]} == *" $room "* ]] && fault "CMakeLists.txt: $room links $library, which links it back"
        found+=" $next ${reach[$next]}"
    done
    reach[$room]=" $(tr ' ' '\n' <<<"$found" | sort -u | xargs) "
}
for room in "${rooms[@]}"; do reachOf "$room"; done

# The headers that lie directly in hub/ are shared by the hub's folders, and so may use only what every one of
# them reaches.
hubReach=
for room in "${rooms[@]}"; do
    [[ $room == hub/* ]] || continue
    if [[ -z $hubReach ]]; then
        hubReach=${reach[$room]}
    else
        kept=" "
        for other in ${reach[$room]}; do [[ $hubReach == *" $other "* ]] && kept+="$other "; done
        hubReach=$kept
    fi
done

# check FOLDER WHO REACHED LIBRARIES FILE...: WHO names the folder in a message.
check() {
    local room=$1 who=$2 reached=$3 libraries=$4 file
    shift 4
    for file in "$@"; do
        while IFS=: read -r line text; do
            local header=${text#*[\"<]}
            header=${header%%[\">]*}
            # Between angle brackets, only a path into one of our own folders is ours.
            [[ $text == *'"'* || -d ${header%%/*} ]] || continue
            local from=${header%/*}
            [[ $from == "$room" || $reached == *" $from "* ]] && continue
            # A hub folder, and whoever reaches one, may use the headers shared by the hub.
            [[ $from == hub && ($room == hub/* || $reached == *" hub/"*) ]] && continue
            fault "$file:$line: includes $header, though $who does not link ${from//\//_}"
        done < <(grep -nE '^\s*#\s*include\s*("[^"]+/|<[^>]+/)' "$file" || true)
        while IFS=: read -r line text; do
            local wanted=
            [[ $text == *'<SDL'* ]] && wanted=PkgConfig::SDL
            [[ $text == *'<nlohmann/'* ]] && wanted=nlohmann_json::nlohmann_json
            [[ " $libraries " == *" $wanted "* ]] || fault "$file:$line: $who does not link $wanted"
        done < <(grep -nE '^\s*#\s*include <(SDL|nlohmann/)' "$file" || true)
    done
}

for room in "${rooms[@]}"; do
    check "$room" "$room" "${reach[$room]}" "${outside[$room]:-}" "$room"/*.*
done
check hub "a hub folder" "$hubReach" "" hub/*.*
exit $faults
