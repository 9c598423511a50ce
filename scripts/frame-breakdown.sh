#!/bin/bash
# Where a frame goes: the frame benchmark's cases with one part of the
# picture switched off at a time, each beside the whole game in the same run.
# The parts go through copies of the data folder, so the game itself is the
# one a player runs.
#
#   scripts/frame-breakdown.sh [BUILD]     (CORES, FRAMES, REPEAT, CASES as for bench-frame)
set -eu

build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
variants=$(mktemp -d /tmp/delvora-breakdown.XXXXXX)
trap 'rm -rf "$variants"' EXIT

# A data folder of links to the build's, with its own copy of the named files.
variant() {
    local name=$1
    shift
    mkdir -p "$variants/$name"
    ln -s "$build/default_config" "$variants/$name/default_config"
    cp -as "$build/media" "$variants/$name/media"
    for f in "$@"; do
        rm "$variants/$name/media/$f"
        cp "$build/media/$f" "$variants/$name/media/$f"
    done
}

variant no-sky scenes/scenes.cfg
sed -i '/^skybox/d' "$variants/no-sky/media/scenes/scenes.cfg"

variant no-fog scenes/scenes.cfg
sed -i 's/^fog = true/fog = false/' "$variants/no-fog/media/scenes/scenes.cfg"

variant no-scene-particles scenes/scenes.cfg
sed -i '/^particle_effect/d' "$variants/no-scene-particles/media/scenes/scenes.cfg"

# The strips of props and walls, and the far sprites, but not the sky box.
variant no-backdrop $(cd "$build/media" && ls scenes/*.scene)
for f in "$variants"/no-backdrop/media/scenes/*.scene; do
    printf '<scene formatVersion="1.0"><nodes/></scene>\n' >"$f"
done

# The bricks' sheen: their second texture unit, the sphere map.
variant no-sheen materials/bricks.material
awk '/texture_unit/ { held = $0; depth = 0; inside = 1; block = ""; }
     inside { block = block $0 "\n"; if ($0 ~ /{/) depth++; if ($0 ~ /}/ && --depth == 0) { inside = 0; if (block !~ /env_map/) printf "%s", block } next }
     { print }' "$build/media/materials/bricks.material" >"$variants/no-sheen/media/materials/bricks.material"

games="$build/delvora"
for v in no-sky no-fog no-scene-particles no-backdrop no-sheen; do
    games="$games $build/delvora:$variants/$v"
done
GAMES=$games "$here/bench-frame.sh" "$build"
