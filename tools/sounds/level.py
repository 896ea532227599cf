#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Brings one spoken sound to the common loudness and writes it as a plain WAVE file.

Reads raw 32-bit float little-endian PCM (interleaved, full scale 1.0), applies the one
gain that sets its loudness as played (BS.1770, see loudness.played) to TARGET_LUFS,
rounds to 16 bits without dither, so that the same input always gives the same bytes,
and wraps it in the 44-byte header. Fails when the gain would lift a sample peak above PEAK_MAX_DBFS: the
sound is then too peaky for the common level and must not be made quieter than the rest.
usage: level.py RAW OUT CHANNELS RATE
"""
import array
import math
import sys

import loudness
from wavwrap import wave_bytes


def level(floats, channels, rate):
    """Returns (int16 samples, measured loudness before, gain in dB)."""
    before = loudness.played(loudness.split(floats, channels, scale=1.0), rate)
    if not math.isfinite(before):
        raise ValueError("silent: no loudness to measure")
    gain_db = loudness.TARGET_LUFS - before
    gain = 10.0 ** (gain_db / 20.0)
    out = array.array("h", (max(-32768, min(32767, math.floor(s * gain * 32768.0 + 0.5))) for s in floats))
    peak = loudness.peak_dbfs(out)
    if peak > loudness.PEAK_MAX_DBFS:
        raise ValueError(f"peak {peak:.2f} dBFS at {loudness.TARGET_LUFS} LUFS, above {loudness.PEAK_MAX_DBFS}")
    return out, before, gain_db


def main():
    raw, out, channels, rate = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    floats = array.array("f")
    with open(raw, "rb") as f:
        floats.frombytes(f.read())
    if sys.byteorder != "little":
        floats.byteswap()
    try:
        pcm, _, _ = level(floats, channels, rate)
    except ValueError as e:
        sys.exit(f"level.py: {out}: {e}")
    if sys.byteorder != "little":
        pcm.byteswap()
    with open(out, "wb") as f:
        f.write(wave_bytes(pcm.tobytes(), channels, rate))


if __name__ == "__main__":
    main()
