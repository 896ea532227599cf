#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fresh machine to running program: installs what is missing, builds, starts it in its folder.
# Only what the program needs to start is built: the program, its document process and the
# folders it reads; the tests and benchmarks wait for scripts/test.sh.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${QARVEL_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh" build
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${QARVEL_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$dir" -j"$(nproc)" --target qarvel qarvel-document program_folder
cd "$dir/Qarvel20"
exec ./qarvel
