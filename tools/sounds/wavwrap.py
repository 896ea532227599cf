#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Wrap raw signed 16-bit little-endian PCM in the plain 44-byte RIFF WAVE header.

sox writes extra chunks and an extensible header for some layouts; the player
and the program's resource bank expect exactly RIFF, a 16-byte "fmt " chunk and
"data" to the end, so the header is written here by hand.
usage: wavwrap.py RAW OUT CHANNELS RATE
"""
import struct
import sys


def wave_bytes(pcm: bytes, channels: int, rate: int) -> bytes:
    block = channels * 2
    if len(pcm) % block:
        raise ValueError(f"{len(pcm)} bytes is not a whole number of {channels}-channel frames")
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(pcm)) + pcm
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main() -> None:
    raw, out, channels, rate = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    with open(raw, "rb") as f:
        pcm = f.read()
    with open(out, "wb") as f:
        f.write(wave_bytes(pcm, channels, rate))


if __name__ == "__main__":
    main()
