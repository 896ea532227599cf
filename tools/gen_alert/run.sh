#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Rebuilds the chimes that the program carries: the alert (assets/alert/alert.wav) and the cheer
# for a letter traced to its end (assets/cheer/cheer.wav).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_alert-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
mkdir -p "$root/assets/alert" "$root/assets/cheer"
"$build/gen_alert" alert "$root/assets/alert/alert.wav"
"$build/gen_alert" cheer "$root/assets/cheer/cheer.wav"
