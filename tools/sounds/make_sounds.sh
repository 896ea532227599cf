#!/bin/bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Speaks every sound of words.tsv with espeak-ng's Azerbaijani voice and writes the
# sound bank (assets/sounds/NN.wav), the key-word sounds (dist/Qarvel20/WAVE/*.wav) and
# phonemes.txt, then runs the checker on them.
# usage: make_sounds.sh [OUT_ROOT]   (default: the repository; the checker's rerun passes
#                                      a scratch folder and compares what lands there)
# Every step is deterministic (no dither, no random), so a rerun writes the same bytes.
# Nothing is replaced until every sound has been made: a run that stops early leaves the
# previous set whole.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/out/assets/sounds" "$work/out/dist/Qarvel20/WAVE" "$work/out/tools/sounds"
phonemes="$work/out/tools/sounds/phonemes.txt"
{
  echo "# What espeak-ng -v az says for each file (written by make_sounds.sh; read it to review a change)"
  echo "# path | the word | espeak-ng's phonemes for it (' before the stressed syllable)"
} > "$phonemes"

while IFS=$'\t' read -r path channels rate speed word input; do
  [[ -z "$path" || "$path" == \#* ]] && continue
  text=${input:-$word}
  phon=$(espeak-ng -v az -q -x -- "$text" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  # espeak marks a switch to another language's rules with "(xx)"; such a word is misread.
  if [[ "$phon" == *"("* ]]; then
    echo "make_sounds: $path \"$text\" is read with another language: $phon" >&2
    exit 1
  fi
  printf '%s\t%s\t%s\n' "$path" "$word" "$phon" >> "$phonemes"
  espeak-ng -v az -s "$speed" -w "$work/voice.wav" -- "$text"
  # Trim the voice's own pauses, soften both edges against clicks (the tail is faded while
  # reversed: after trimming sox no longer knows the length), resample and duplicate to
  # stereo where needed. The output stays in float, so sox adds no dither (-D as well);
  # level.py sets the loudness and rounds to 16 bits the same way every time.
  sox -D "$work/voice.wav" -t raw -e floating-point -b 32 -L "$work/pcm.raw" \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% fade t 0.02 reverse fade t 0.02 \
      rate -v "$rate" channels "$channels"
  python3 "$here/level.py" "$work/pcm.raw" "$work/out/$path" "$channels" "$rate"
done < "$here/words.tsv"

python3 "$here/check_sounds.py" "$work/out"
mkdir -p "$out/assets/sounds" "$out/dist/Qarvel20/WAVE" "$out/tools/sounds"
cp -r "$work/out/." "$out/"
