#!/bin/sh
# Plays the game for a few seconds with a fixed seed and time step and keeps
# one picture of it for the README: build/screenshot.png.
# Usage: screenshot.sh GAME BUILD_FOLDER SCRIPT
set -eu
game=$1
build=$2
script=$3
config="$build/screenshot-config"
rm -rf "$config"
mkdir -p "$config"
# A larger window than the default, still inside the virtual screen below.
sed 's/^resolution = .*/resolution = 960 x 600/' "$build/default_config/config.cfg" > "$config/config.cfg"
cd "$build"
run() {
    SDL_AUDIODRIVER=dummy DELVORA_NO_ERROR_BOX=1 "$@" "$game" --config-dir "$config" \
        --frame-ms 20 --seed 7 --script "$script"
}
if [ -n "${DISPLAY:-}" ]; then
    run
else
    run xvfb-run -a -s "-screen 0 1024x768x24"
fi
test -s "$build/screenshot.png"
echo "Wrote $build/screenshot.png"
