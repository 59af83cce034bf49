#!/usr/bin/env bash
# Renders the README's display-options picture, docs/vistrel-focus.png: three cameras of a small
# set, the first with its focus range, the second with a wide coloured edge and its label, the
# third selected-only and not selected, so hidden. The flags are in docs/vistrel-focus.args (one
# argument per line); the default build's vistrel-view and 7.0 module draw it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t args < <(grep -v '^$' docs/vistrel-focus.args)
build/default/bin/vistrel-view "${args[@]}" --output docs/vistrel-focus.png
