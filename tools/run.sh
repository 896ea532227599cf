#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the content generators.
#   tools/run.sh <name>...          redraws into the tree: board handwriting info numbers sheets time, or all
#   tools/run.sh --check [<build>]  redraws everything into a scratch folder and compares it with the
#                                   checked-in content: pictures pixel for pixel, sheets page by page
# The generators are built in <build> (default build/) with -DQARVEL_GENERATORS=ON.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
all="board handwriting info numbers sheets time"

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
  build=${1:-$root/build}
  set -- $all
else
  build=${QARVEL_BUILD_DIR:-$root/build}
  [ "$#" -gt 0 ] || { echo "usage: tools/run.sh <$(echo $all | tr ' ' '|')|all>... | --check [<build dir>]" >&2; exit 2; }
  [ "$1" = all ] && set -- $all
  cmake -S "$root" -B "$build" -DQARVEL_GENERATORS=ON >/dev/null
  targets=""
  for name in "$@"; do targets="$targets gen_$name"; done
  cmake --build "$build" -j"${JOBS:-4}" --target $targets >/dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

out=$root
if [ "$check" = 1 ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

for name in "$@"; do
  bin="$build/tools/gen_$name"
  [ -x "$bin" ] || { echo "run.sh: no generator $bin" >&2; exit 2; }
  case $name in
    board)
      "$bin" "$out"
      "$here/gen_board/check.sh" "$out" >/dev/null ;;
    handwriting)
      mkdir -p "$out/dist/Qarvel20/IMAGE" "$out/assets/handwriting" "$out/docs"
      "$bin" "$out/dist/Qarvel20/IMAGE" "$out/assets/handwriting" "$out/docs" ;;
    sheets)
      mkdir -p "$out/dist/Qarvel20/PDF" "$out/assets/print_sheets"
      "$bin" "$out/dist/Qarvel20/PDF" "$out/assets/print_sheets" ;;
    time)
      "$bin" "$out"
      mkdir -p "$out/tools/gen_time"
      "$bin" --angles >"$out/tools/gen_time/angles.txt"
      "$bin" --check "$out/dist/Qarvel20/IMAGE/SAATLAR.jpg" "$out/tools/gen_time/angles.txt" >/dev/null ;;
    *)
      "$bin" "$out" ;;
  esac
done

# The folders whose every file comes from these generators.
owned="assets/board assets/common assets/handwriting assets/icons assets/info assets/launcher
  assets/numbers assets/print_sheets assets/time dist/Qarvel20/IMAGE dist/Qarvel20/PDF"
[ "$check" = 1 ] && exec "$build/tools/compare_content" "$root" "$out" $owned
exit 0
