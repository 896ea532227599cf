#!/bin/bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tree reads from the bottom up: content and document, controls, media, frame, sections, app.
# A file may include its own layer or one below it, never one above.
set -u
src=${QARVEL_SOURCE_DIR:?}
rank() {
  case "$1" in
    content|document) echo 0 ;; controls) echo 1 ;; media) echo 2 ;; frame) echo 3 ;;
    sections) echo 4 ;; app) echo 5 ;; *) echo -1 ;;
  esac
}
bad=0
for layer in content document controls media frame sections app; do
  own=$(rank "$layer")
  while IFS= read -r hit; do
    file=${hit%%:*}
    inc=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$hit")
    r=$(rank "$inc")
    if [ "$r" -gt "$own" ]; then
      echo "layer break: $file ($layer) includes $inc: ${hit#*:}"
      bad=1
    fi
  done < <(grep -rHn -E '^\s*#\s*include "[^"]+/' "$src/$layer" --include='*.h' --include='*.cpp' | sed "s#^$src/##")
done
[ $bad -eq 0 ] && echo "layers in order"
exit $bad
