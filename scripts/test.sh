#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz targets.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
