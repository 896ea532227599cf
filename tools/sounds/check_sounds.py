#!/usr/bin/env python3
"""Checks every sound listed in words.tsv and prints one line per file.

Fails (exit 1, reasons listed) when a file is missing or stray, is not the plain
44-byte RIFF/fmt/data layout, has the wrong channels or rate, is silent, clips,
keeps more than 60 ms of near-silence at either end, or is too short or too long
for the word it says.
usage: check_sounds.py [REPO_ROOT]
"""
import array
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

RMS_FLOOR_DB = -30.0        # a spoken word normalised to -3 dBFS sits near -15 dBFS
PEAK_CEILING_DB = -1.0      # normalised to -3 dBFS; well above that means the level step failed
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
    elif db(peak) > PEAK_CEILING_DB:
        faults.append(f"peak {db(peak):.1f} dBFS, not normalised to about -3")
    if head > EDGE_MAX_S:
        faults.append(f"{head * 1000:.0f} ms of near-silence at the start")
    if tail > EDGE_MAX_S:
        faults.append(f"{tail * 1000:.0f} ms of near-silence at the end")
    syl = max(1, syllables(word))
    low = max(MIN_S, MIN_PER_SYLLABLE_S * syl)
    high = min(MAX_S, MAX_FIRST_SYLLABLE_S + MAX_PER_SYLLABLE_S * (syl - 1))
    if not low <= duration <= high:
        faults.append(f"{duration:.2f} s for {syl} syllable(s), want {low:.2f} to {high:.2f} s")
    line = (channels, rate, duration, db(peak), db(rms), head * 1000, tail * 1000)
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


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, "..", ".."))
    rows = read_table(os.path.join(HERE, "words.tsv"))
    failures = stray_files(root, rows)
    total = 0
    print(f"{'file':34} {'ch':>2} {'rate':>5} {'dur s':>6} {'peak':>6} {'rms':>6} {'head':>5} {'tail':>5}  word")
    for path, channels, rate, word in rows:
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            failures.append(f"{path}: missing")
            continue
        total += os.path.getsize(full)
        line, faults = check(root, path, channels, rate, word)
        if line:
            ch, r, dur, pk, rm, hd, tl = line
            print(f"{path:34} {ch:>2} {r:>5} {dur:6.2f} {pk:6.1f} {rm:6.1f} {hd:5.0f} {tl:5.0f}  {word}")
        failures += [f"{path}: {f}" for f in faults]
    print(f"{len(rows)} files, {total / 1e6:.2f} MB (peak and RMS in dBFS, head and tail quiet in ms)")
    if failures:
        print("\nFAILED:", file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        sys.exit(1)
    print("all sounds pass")


if __name__ == "__main__":
    main()
