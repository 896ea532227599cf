#!/bin/sh
# Installs what is missing, builds, and runs every test (unit suites offscreen; the end-to-end
# scripts start their own Xvfb and PulseAudio).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
"$root/scripts/build.sh"
cd "${QARVEL_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j2
