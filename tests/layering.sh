#!/usr/bin/env bash
# Includes point one way: at folders that src/CMakeLists.txt names earlier. Only platform/sdl includes SDL.
set -euo pipefail
cd "$(dirname "$0")/../src"

faults=0
allowed=
for folder in $(sed -nE 's/^add_room\(([a-z/]+).*/\1/p' CMakeLists.txt); do
    # The hub's folders share the few headers that lie directly in hub/.
    [[ $folder == hub/* ]] && allowed+='hub|'
    allowed+="$folder|"
    if grep -nE '#include "[a-z]+/' "$folder"/*.* | grep -vE "#include \"(${allowed%|})/[a-z_]+\.[a-z]+\""; then
        faults=1
    fi
done
if grep -rn '#include <SDL' . | grep -v '^\./platform/sdl/'; then faults=1; fi
exit $faults
