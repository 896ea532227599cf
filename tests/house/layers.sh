#!/bin/bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tree reads from the bottom up: content and document, controls, media, frame, sections, app.
# A file may include its own layer or one below it, never one above; a section never includes
# another section; and the program includes nothing from outside its layers (the generators in
# tools/, the tests), which a build that links them would compile without a word.
# Every include is followed where the compiler would look: the including file's folder, the top of
# the tree, then tools/ (the generators' own include path), so "../time/vaxt.h" and
# "common/toolkit.h" are caught as well as "sections/time/vaxt.h".
# Usage: layers.sh [<tree>]   (default: $QARVEL_SOURCE_DIR)
set -u -f
src=${1:-${QARVEL_SOURCE_DIR:?}}
layers="content document controls media frame sections app"
# The rank of layer $1, into RANK (no subshell: it runs for every include).
rank() {
  case "$1" in
    content|document) RANK=0 ;; controls) RANK=1 ;; media) RANK=2 ;; frame) RANK=3 ;;
    sections) RANK=4 ;; app) RANK=5 ;; *) RANK=-1 ;;
  esac
}

# $1 without "." and with each ".." taken back, into REPLY.
normalise() {
  local IFS=/ part
  local -a out=()
  for part in $1; do
    case "$part" in
      ''|.) ;;
      ..) [ ${#out[@]} -gt 0 ] && unset 'out[-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  REPLY="${out[*]}"
}

# The file of the tree that an include in folder $1 names as $2, into REPLY; empty for a header
# from outside the tree (Qt, the C++ library).
resolve() {
  local base
  REPLY=""
  for base in "$1" "" tools; do
    if [ -f "$src/$base/$2" ]; then
      normalise "$base/$2"
      return
    fi
  done
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
bad=0
for layer in $layers; do
  rank "$layer"
  own=$RANK
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest#*:}
    [[ $line =~ $include_re ]] || continue
    resolve "${file%/*}" "${BASH_REMATCH[1]}"
    [ -n "$REPLY" ] || continue
    into=${REPLY%%/*}
    where="$file:${rest%%:*}"
    case " $layers " in
      *" $into "*) ;;
      *) echo "outside the program: $where ($layer) includes $REPLY"; bad=1; continue ;;
    esac
    rank "$into"
    if [ "$RANK" -gt "$own" ]; then
      echo "layer break: $where ($layer) includes $REPLY from $into"
      bad=1
    elif [ "$layer" = sections ] && [ "$into" = sections ]; then
      section=${file#sections/}
      other=${REPLY#sections/}
      if [ "${section%%/*}" != "${other%%/*}" ]; then
        echo "section break: $where includes $REPLY from another section"
        bad=1
      fi
    fi
  done < <(cd "$src" && grep -rHn -E '^\s*#\s*include' "$layer" --include='*.h' --include='*.cpp')
done
[ $bad -eq 0 ] && echo "layers in order"
exit $bad
