#!/usr/bin/env bash
# The main job: installs what is missing, builds everything (the Linux modules, the stand-in host,
# vistrel-view, the tests and benchmarks, the four Windows .mll modules and their downloads, one
# ZIP per host version in build/windows/packages/) and renders the README's pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
cmake --preset windows
cmake --build --preset windows
cmake --build --preset windows --target package
scripts/readme-picture.sh
scripts/readme-lens-picture.sh
scripts/readme-focus-picture.sh
scripts/readme-in-view-picture.sh
