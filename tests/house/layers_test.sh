#!/bin/bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The layer check on the tree as it is, and on copies of it with one include planted each: a check
# that misses a planted break, or cries out at an allowed include, fails here.
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=${QARVEL_SOURCE_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the check reads: the layers, and tools/ for the includes that lead there.
tree="content document controls media frame sections app tools"

# row | file the include is planted in | the include | what the check must say
rows=$(cat <<'EOF'
clean tree|||pass
a section includes another section|sections/board/tafel.cpp|#include "sections/time/vaxt.h"|fail
a section's header includes another section|sections/info/info.h|#include "sections/numbers/number_table.h"|fail
a section includes another by a relative path|sections/board/tafel.cpp|#include "../time/vaxt.h"|fail
a section includes its own header|sections/time/vaxt.cpp|#include "sections/time/time_tables.h"|pass
the program includes a generator's header|app/main.cpp|#include "tools/common/toolkit.h"|fail
the program includes tools/ on the generators' include path|content/catalogue.cpp|#include "common/toolkit.h"|fail
the program includes tools/ by a relative path|frame/screen_fit.cpp|#include "../tools/common/emoji.h"|fail
the program includes tools/ in angle brackets|controls/panel.cpp|#include <tools/strokes/draw.h>|fail
a layer includes one above it|controls/panel.cpp|#include "frame/section_window.h"|fail
EOF
)

copy="$work/tree"
mkdir -p "$copy"
for d in $tree; do cp -r "$src/$d" "$copy/"; done
failed=0
while IFS='|' read -r name file include want; do
  if [ -n "$file" ]; then
    [ -f "$copy/$file" ] || { echo "FAIL $name: no $file to plant in"; failed=1; continue; }
    # Last in the file, where nothing after it could hide it.
    printf '%s\n' "$include" >>"$copy/$file"
  fi
  out=$(bash "$here/layers.sh" "$copy" 2>&1)
  rc=$?
  got=pass
  [ $rc -eq 0 ] || got=fail
  # A failure must name the planted file, not some other break of the tree.
  if [ "$got" = fail ] && [ -n "$file" ] && ! grep -qF "$file:" <<<"$out"; then
    got="fail elsewhere"
  fi
  if [ "$got" = "$want" ]; then
    echo "PASS $name${file:+: $(head -n 1 <<<"$out")}"
  else
    echo "FAIL $name: the check should $want and did $got"
    printf '%s\n' "$out" | sed 's/^/    /'
    failed=1
  fi
  # The next row plants in the tree as it is.
  [ -z "$file" ] || cp "$src/$file" "$copy/$file"
done <<<"$rows"
exit $failed
