#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Integrated loudness after ITU-R BS.1770-4 (the measure EBU R128 uses), in LUFS.

K-weighting (a high shelf of about +4 dB above 1.5 kHz, then a high-pass near 38 Hz)
for any sample rate, mean square over 400 ms blocks stepped by 100 ms, an absolute
gate at -70 LUFS and a relative gate 10 LU below the loudness of the blocks above it.
Channels are summed with weight 1.

What counts is the sound as the child hears it: the sound server plays a mono file on
both loudspeakers at full level, so played() measures it as the two-channel signal it
becomes (a mono file measures 3 LU more than by integrated() alone). Levelled this way, a
stereo entry and a mono one of the same loudness come out of the speakers equally loud.

A letter name can be shorter than one 400 ms block; such a sound is measured as one
block of its own length, so that it still gets a loudness comparable to the words.
usage: loudness.py FILE.wav ...   (prints the loudness and the sample peak of each)
"""
import math
import struct
import sys

BLOCK_S = 0.400
STEP_S = 0.100
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0

# The one level of every sound as played, and the ceiling of its sample peaks. -17 LUFS
# (-20 by the one-channel measure of a mono file) leaves the peakiest word, a short
# plosive-led one, under -1 dBFS without a limiter.
TARGET_LUFS = -17.0
TOLERANCE_LU = 1.0
PEAK_MAX_DBFS = -1.0


def k_weighting(rate):
    """The two biquads (b, a) of the K-weighting filter at this sample rate.

    The analogue prototypes behind the 48 kHz coefficients of BS.1770, mapped to the
    rate with the bilinear transform; at 48 kHz they give the tabled coefficients.
    """
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0), \
            (1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    highpass = (1.0, -2.0, 1.0), (1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, highpass


def _filter(x, b, a):
    b0, b1, b2 = b
    _, a1, a2 = a
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def _prefix_squares(x):
    acc = [0.0] * (len(x) + 1)
    s = 0.0
    for i, v in enumerate(x):
        s += v * v
        acc[i + 1] = s
    return acc


def _lufs(power):
    return -0.691 + 10.0 * math.log10(power) if power > 0 else -math.inf


def integrated(channels, rate):
    """Integrated loudness of de-interleaved channels (lists of floats in -1..1)."""
    shelf, highpass = k_weighting(rate)
    sums = [_prefix_squares(_filter(_filter(c, *shelf), *highpass)) for c in channels]
    n = len(channels[0])
    block = int(round(BLOCK_S * rate))
    step = int(round(STEP_S * rate))
    if n < block:
        starts, block = [0], n
    else:
        starts = range(0, n - block + 1, step)
    if block == 0:
        return -math.inf
    powers = [sum((s[i + block] - s[i]) / block for s in sums) for i in starts]
    above = [p for p in powers if _lufs(p) > ABSOLUTE_GATE]
    if not above:
        return -math.inf
    relative = _lufs(sum(above) / len(above)) + RELATIVE_GATE
    gated = [p for p in above if _lufs(p) > relative]
    return _lufs(sum(gated) / len(gated))


def played(channels, rate):
    """Integrated loudness of the sound as two loudspeakers play it: mono goes to both."""
    return integrated(channels * 2 if len(channels) == 1 else channels, rate)


def split(samples, channels, scale=32768.0):
    """De-interleaves integer or float samples into per-channel float lists."""
    return [[s / scale for s in samples[c::channels]] for c in range(channels)]


def peak_dbfs(samples, scale=32768.0):
    peak = max((abs(s) for s in samples), default=0)
    return 20.0 * math.log10(peak / scale) if peak else -math.inf


def main():
    import array
    for path in sys.argv[1:]:
        with open(path, "rb") as f:
            data = f.read()
        channels, rate = struct.unpack_from("<HI", data, 22)
        pcm = array.array("h")
        pcm.frombytes(data[44:])
        print(f"{path}\t{played(split(pcm, channels), rate):.2f} LUFS as played\t{peak_dbfs(pcm):.2f} dBFS")


if __name__ == "__main__":
    main()
