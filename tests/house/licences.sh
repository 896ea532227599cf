#!/bin/sh
# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file of the tree names its licence: with REUSE's own check where the tool is installed,
# otherwise by looking for an SPDX line at the top of every source file.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
if command -v reuse >/dev/null 2>&1 && git rev-parse --git-dir >/dev/null 2>&1; then
    exec reuse lint
fi
missing=0
for f in $(git ls-files 2>/dev/null || find . -type f ! -path './build*' ! -path './.git/*'); do
    case "$f" in
        assets/*|dist/*|docs/screenshots/*|docs/content/*|LICENSES/*|.reuse/*|debian/*|README.md) continue ;;
        tools/sounds/words.tsv|tools/sounds/phonemes.txt|tools/gen_time/angles.txt|tests/media/fixtures/*) continue ;;
    esac
    head -n 5 "$f" | grep -q 'SPDX-License-Identifier:' || { echo "no SPDX line: $f"; missing=1; }
done
exit $missing
