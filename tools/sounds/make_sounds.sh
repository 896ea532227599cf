#!/bin/bash
# Speaks every sound of words.tsv with espeak-ng's Azerbaijani voice and writes the
# sound bank (assets/sounds/NN.wav) and the key-word sounds (dist/Qarvel20/WAVE/*.wav),
# then runs the checker. Output is deterministic, so a rerun only changes what changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$root/assets/sounds" "$root/dist/Qarvel20/WAVE"
phonemes="$here/phonemes.txt"
echo "# What espeak-ng -v az says for each file (written by make_sounds.sh; read it to review a change)" > "$phonemes"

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
  # reversed: after trimming sox no longer knows the length), resample, duplicate to stereo
  # where needed, and normalise last so that nothing after it can push a sample past full scale.
  # -R: repeatable dither, so a rerun writes the same bytes.
  sox -R "$work/voice.wav" -t raw -e signed-integer -b 16 -L "$work/pcm.raw" \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% fade t 0.02 reverse fade t 0.02 \
      rate -v "$rate" channels "$channels" \
      norm -3
  python3 "$here/wavwrap.py" "$work/pcm.raw" "$root/$path" "$channels" "$rate"
done < "$here/words.tsv"

python3 "$here/check_sounds.py" "$root"
