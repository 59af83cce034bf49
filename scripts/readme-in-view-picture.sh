#!/usr/bin/env bash
# Renders the README's in-view picture, docs/vistrel-in-view.png: a camera looking along a row of
# boxes, the ones vistrelInView says it sees drawn lit (the host's active colour), and one box
# just outside the far top-right corner of its frustum, which the common corner-per-plane test
# would keep. The flags are in docs/vistrel-in-view.args (one argument per line); the default
# build's vistrel-view and 7.0 module draw it and print the boxes seen.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t args < <(grep -v '^$' docs/vistrel-in-view.args)
build/default/bin/vistrel-view "${args[@]}" --output docs/vistrel-in-view.png
