#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Linux suite, the Windows modules
# under Wine (compared with the Linux build), and the suite again under the sanitizers with the
# fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$jobs"
cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$jobs"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"
