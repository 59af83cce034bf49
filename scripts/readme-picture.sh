#!/usr/bin/env bash
# Renders the README's picture, docs/vistrel-view.png, with the flags in docs/vistrel-view.args
# (one argument per line), from the default build's vistrel-view and 7.0 module.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t args < <(grep -v '^$' docs/vistrel-view.args)
build/default/bin/vistrel-view "${args[@]}" --output docs/vistrel-view.png
