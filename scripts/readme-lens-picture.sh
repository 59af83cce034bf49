#!/usr/bin/env bash
# Renders the README's lens pictures, docs/vistrel-lens-{gate,fitted,offset}.png, shown side by
# side: one camera as its film gate, fitted to a 1920 x 1080 resolution, and fitted with a film
# offset. The flags of each are in docs/vistrel-lens-<panel>.args (one argument per line); the
# default build's vistrel-view and 7.0 module draw them.
set -euo pipefail
cd "$(dirname "$0")/.."
for panel in gate fitted offset; do
  mapfile -t args < <(grep -v '^$' "docs/vistrel-lens-$panel.args")
  build/default/bin/vistrel-view "${args[@]}" --output "docs/vistrel-lens-$panel.png"
done
