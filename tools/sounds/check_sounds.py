#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks every sound listed in words.tsv and prints one line per file.

Fails (exit 1, reasons listed) when a file is missing or stray, is not the plain
44-byte RIFF/fmt/data layout, has the wrong channels or rate, is silent, clips,
has its integrated loudness as played (BS.1770, mono on both loudspeakers) more
than 1 LU off the common level or a sample peak above -1 dBFS, keeps more than
60 ms of near-silence at either end, or is too short or too long for the word it
says; or when phonemes.txt does not hold one row per sound, in the table's order,
with the word the table says.
With --rerun it also makes every sound again in a scratch folder (espeak-ng and
sox needed) and fails unless each file and phonemes.txt come out byte for byte
as they are.
usage: check_sounds.py [--rerun] [REPO_ROOT]
"""
import array
import filecmp
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import loudness  # noqa: E402

RMS_FLOOR_DB = -30.0        # a spoken word at -17 LUFS as played sits near -20 dBFS RMS
CLIP_LEVEL = 32767
CLIP_ALLOWED = 3            # a stray full-scale sample or two is not audible clipping
EDGE_FRAME_S = 0.005
EDGE_QUIET = 0.005 * 32768  # about -46 dBFS: below espeak's breath and below the trim threshold
EDGE_MAX_S = 0.060
MIN_S, MAX_S = 0.15, 3.0
# Per-syllable bounds: a child-paced syllable lasts well under half a second; one much
# shorter or longer than this means a swallowed, spelled-out or foreign reading.
MIN_PER_SYLLABLE_S = 0.10
MAX_FIRST_SYLLABLE_S = 0.60
MAX_PER_SYLLABLE_S = 0.40
VOWELS = set("aeəıioöuü")

DIRS = ("assets/sounds", "dist/Qarvel20/WAVE")


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            rows.append((cols[0], int(cols[1]), int(cols[2]), cols[4]))
    return rows


def syllables(word):
    return sum(1 for c in word.lower() if c in VOWELS)


def parse_wave(data):
    """Returns (channels, rate, pcm bytes) or raises ValueError naming what is wrong."""
    if len(data) < 44:
        raise ValueError(f"only {len(data)} bytes")
    riff, size, form = struct.unpack_from("<4sI4s", data, 0)
    if riff != b"RIFF" or form != b"WAVE":
        raise ValueError("not a RIFF WAVE file")
    if size != len(data) - 8:
        raise ValueError(f"RIFF size {size}, file size - 8 is {len(data) - 8}")
    fmt_id, fmt_size = struct.unpack_from("<4sI", data, 12)
    if fmt_id != b"fmt " or fmt_size != 16:
        raise ValueError(f"second chunk is {fmt_id!r} of {fmt_size} bytes, not a 16-byte 'fmt '")
    tag, channels, rate, byte_rate, block, bits = struct.unpack_from("<HHIIHH", data, 20)
    if tag != 1 or bits != 16:
        raise ValueError(f"format tag {tag}, {bits} bits; PCM 16-bit expected")
    if block != channels * 2 or byte_rate != rate * block:
        raise ValueError(f"block align {block} / byte rate {byte_rate} do not fit {channels} ch at {rate} Hz")
    data_id, data_size = struct.unpack_from("<4sI", data, 36)
    if data_id != b"data":
        raise ValueError(f"third chunk is {data_id!r}, not 'data'")
    if data_size != len(data) - 44:
        raise ValueError(f"data size {data_size}, but {len(data) - 44} bytes follow the header")
    if data_size % block:
        raise ValueError("data is not a whole number of frames")
    return channels, rate, data[44:]


def db(x):
    return 20 * math.log10(x / 32768) if x > 0 else -math.inf


def quiet_edge_seconds(frames, rate, from_end):
    """Length of the run of near-silent 5 ms frames at one end (frames: per-frame peak list)."""
    n = int(rate * EDGE_FRAME_S)
    count = len(frames) // n
    quiet = 0
    for k in range(count):
        i = count - 1 - k if from_end else k
        if max(frames[i * n:(i + 1) * n]) >= EDGE_QUIET:
            break
        quiet += 1
    return quiet * EDGE_FRAME_S


def check(root, path, want_channels, want_rate, word):
    """Returns (table line fields, list of faults)."""
    faults = []
    with open(os.path.join(root, path), "rb") as f:
        data = f.read()
    try:
        channels, rate, pcm = parse_wave(data)
    except ValueError as e:
        return None, [str(e)]
    if (channels, rate) != (want_channels, want_rate):
        faults.append(f"{channels} ch at {rate} Hz, want {want_channels} ch at {want_rate} Hz")
    samples = array.array("h")
    samples.frombytes(pcm)
    if sys.byteorder != "little":
        samples.byteswap()
    if not samples:
        return None, ["no samples"]
    duration = len(samples) / channels / rate
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    clipped = sum(1 for s in samples if s >= CLIP_LEVEL or s <= -CLIP_LEVEL)
    # Edge silence is judged on the loudest channel of each frame.
    per_frame = [max(abs(samples[i + c]) for c in range(channels)) for i in range(0, len(samples), channels)]
    head = quiet_edge_seconds(per_frame, rate, from_end=False)
    tail = quiet_edge_seconds(per_frame, rate, from_end=True)

    if db(rms) < RMS_FLOOR_DB:
        faults.append(f"silent: RMS {db(rms):.1f} dBFS")
    if clipped > CLIP_ALLOWED:
        faults.append(f"clipped: {clipped} samples at full scale")
    elif db(peak) > loudness.PEAK_MAX_DBFS:
        faults.append(f"peak {db(peak):.2f} dBFS, above {loudness.PEAK_MAX_DBFS}")
    lufs = loudness.played(loudness.split(samples, channels), rate)
    if not abs(lufs - loudness.TARGET_LUFS) <= loudness.TOLERANCE_LU:
        faults.append(f"loudness {lufs:.2f} LUFS, want {loudness.TARGET_LUFS} +- {loudness.TOLERANCE_LU}")
    if head > EDGE_MAX_S:
        faults.append(f"{head * 1000:.0f} ms of near-silence at the start")
    if tail > EDGE_MAX_S:
        faults.append(f"{tail * 1000:.0f} ms of near-silence at the end")
    syl = max(1, syllables(word))
    low = max(MIN_S, MIN_PER_SYLLABLE_S * syl)
    high = min(MAX_S, MAX_FIRST_SYLLABLE_S + MAX_PER_SYLLABLE_S * (syl - 1))
    if not low <= duration <= high:
        faults.append(f"{duration:.2f} s for {syl} syllable(s), want {low:.2f} to {high:.2f} s")
    line = (channels, rate, duration, db(peak), lufs, head * 1000, tail * 1000)
    return line, faults


def stray_files(root, rows):
    listed = {p for p, *_ in rows}
    strays = []
    for d in DIRS:
        full = os.path.join(root, d)
        if not os.path.isdir(full):
            continue
        seen = {}
        for name in sorted(os.listdir(full)):
            rel = f"{d}/{name}"
            if rel not in listed:
                strays.append(f"{rel}: not in words.tsv")
            # The program matches names without regard to case, so two such files collide.
            other = seen.setdefault(name.lower(), name)
            if other != name:
                strays.append(f"{rel}: differs from {other} only by case")
    return strays


def phoneme_faults(root, rows):
    """phonemes.txt must be the record of a whole run: one row per sound, in order."""
    path = os.path.join(root, "tools", "sounds", "phonemes.txt")
    if not os.path.isfile(path):
        return ["tools/sounds/phonemes.txt: missing"]
    with open(path, encoding="utf-8") as f:
        got = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    faults = []
    if len(got) != len(rows):
        faults.append(f"tools/sounds/phonemes.txt: {len(got)} rows for {len(rows)} sounds")
    for (path, *_, word), cols in zip(rows, got):
        if cols[:2] != [path, word] or len(cols) != 3 or not cols[2]:
            faults.append(f"tools/sounds/phonemes.txt: row {cols!r}, want {path} saying {word!r}")
    return faults


def rerun_faults(root, rows):
    """Makes everything again in a scratch folder: (files that came out the same, faults)."""
    scratch = tempfile.mkdtemp(prefix="qarvel-sounds-")
    try:
        run = subprocess.run(["bash", os.path.join(HERE, "make_sounds.sh"), scratch],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode:
            return None, [f"rerun: make_sounds.sh failed: {run.stderr.strip()}"]
        faults = []
        for rel in [p for p, *_ in rows] + ["tools/sounds/phonemes.txt"]:
            mine, again = os.path.join(root, rel), os.path.join(scratch, rel)
            if os.path.isfile(mine) and not filecmp.cmp(mine, again, shallow=False):
                faults.append(f"{rel}: a rerun writes different bytes")
        return len(rows) + 1 - len(faults), faults
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    args = sys.argv[1:]
    rerun = "--rerun" in args
    args = [a for a in args if a != "--rerun"]
    root = args[0] if args else os.path.abspath(os.path.join(HERE, "..", ".."))
    rows = read_table(os.path.join(HERE, "words.tsv"))
    failures = stray_files(root, rows) + phoneme_faults(root, rows)
    total = 0
    levels = []
    print(f"{'file':34} {'ch':>2} {'rate':>5} {'dur s':>6} {'peak':>6} {'LUFS':>6} {'head':>5} {'tail':>5}  word")
    for path, channels, rate, word in rows:
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            failures.append(f"{path}: missing")
            continue
        total += os.path.getsize(full)
        line, faults = check(root, path, channels, rate, word)
        if line:
            ch, r, dur, pk, lu, hd, tl = line
            levels.append(lu)
            print(f"{path:34} {ch:>2} {r:>5} {dur:6.2f} {pk:6.2f} {lu:6.2f} {hd:5.0f} {tl:5.0f}  {word}")
        failures += [f"{path}: {f}" for f in faults]
    print(f"{len(rows)} files, {total / 1e6:.2f} MB (sample peak in dBFS, loudness as played in LUFS,"
          f" head and tail quiet in ms)")
    if levels:
        print(f"loudness {min(levels):.2f} to {max(levels):.2f} LUFS (spread {max(levels) - min(levels):.2f} LU,"
              f" target {loudness.TARGET_LUFS} +- {loudness.TOLERANCE_LU})")
    if rerun:
        same, faults = rerun_faults(root, rows)
        if same is not None:
            print(f"rerun: {same} of {len(rows) + 1} files byte for byte the same (the sounds and phonemes.txt)")
        failures += faults
    if failures:
        print("\nFAILED:", file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        sys.exit(1)
    print("all sounds pass")


if __name__ == "__main__":
    main()
