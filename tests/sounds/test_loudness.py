#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The loudness meter behind level.py and the sound checker, and the checker's verdicts.

Reference points from BS.1770: a 997 Hz sine in one channel at amplitude A measures
20 log10(A) - 3.01 LUFS at any rate; the same sine in two channels 3 LU more.
"""
import array
import math
import os
import sys
import tempfile
import unittest

ROOT = os.environ.get("QARVEL_SOURCE_DIR") or os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "sounds"))
import check_sounds  # noqa: E402
import level  # noqa: E402
import loudness  # noqa: E402
from wavwrap import wave_bytes  # noqa: E402


def tone(rate, seconds, dbfs, freq=997.0):
    a = 10 ** (dbfs / 20)
    return [a * math.sin(2 * math.pi * freq * i / rate) for i in range(int(rate * seconds))]


def silence(rate, seconds):
    return [0.0] * int(rate * seconds)


class Meter(unittest.TestCase):
    def test_48k_filter_is_the_tabled_one(self):
        (sb, sa), (hb, ha) = loudness.k_weighting(48000)
        tabled = [(sb, (1.53512485958697, -2.69169618940638, 1.19839281085285)),
                  (sa, (1.0, -1.69065929318241, 0.73248077421585)),
                  (hb, (1.0, -2.0, 1.0)),
                  (ha, (1.0, -1.99004745483398, 0.99007225036621))]
        for got, want in tabled:
            for g, w in zip(got, want):
                self.assertAlmostEqual(g, w, places=9)

    def test_reference_signals(self):
        cases = [
            # name, rate, channels, expected LUFS
            ("1 kHz at 22050 Hz", 22050, [tone(22050, 2, -20)], -23.01),
            ("1 kHz at 32000 Hz", 32000, [tone(32000, 2, -20)], -23.01),
            ("1 kHz at 44100 Hz", 44100, [tone(44100, 2, -20)], -23.01),
            ("two channels add 3 LU", 32000, [tone(32000, 2, -20)] * 2, -20.0),
            # The blocks that overlap the end of the tone count (3 of 10 are part-filled);
            # the silent ones and the quiet ones do not: ungated these would be -29 and -26.
            ("silence after the word is gated out", 22050,
             [tone(22050, 1, -20) + silence(22050, 3)], -23.72),
            ("a part 20 dB quieter is gated out", 22050,
             [tone(22050, 2, -20) + tone(22050, 2, -40)], -23.34),
            ("a sound shorter than a block is one block", 44100, [tone(44100, 0.25, -20)], -23.01),
        ]
        for name, rate, channels, want in cases:
            with self.subTest(name):
                self.assertAlmostEqual(loudness.integrated(channels, rate), want, delta=0.15)

    def test_weighting_follows_the_ear(self):
        rate = 44100
        mid = loudness.integrated([tone(rate, 2, -20)], rate)
        self.assertLess(loudness.integrated([tone(rate, 2, -20, freq=20.0)], rate), mid - 10)
        # The shelf lifts highs by about 4 dB, of which it already gives 0.7 dB at 1 kHz.
        self.assertAlmostEqual(loudness.integrated([tone(rate, 2, -20, freq=8000.0)], rate) - mid, 3.3, delta=0.5)

    def test_mono_is_measured_on_both_loudspeakers(self):
        # The sound server puts a mono file on both speakers at full level: it must measure
        # as loud as a stereo file with that signal in each channel, not 3 LU less.
        mono = [tone(32000, 1, -20)]
        self.assertAlmostEqual(loudness.played(mono, 32000), loudness.played(mono * 2, 32000), places=6)
        self.assertAlmostEqual(loudness.played(mono, 32000), -20.0, delta=0.15)

    def test_silence_has_no_loudness(self):
        self.assertEqual(loudness.integrated([silence(22050, 1)], 22050), -math.inf)


class Level(unittest.TestCase):
    def test_a_quiet_word_reaches_the_target_the_same_way_every_time(self):
        floats = array.array("f", tone(22050, 0.6, -40) + tone(22050, 0.3, -46))
        first, before, gain = level.level(floats, 1, 22050)
        again, _, _ = level.level(floats, 1, 22050)
        self.assertEqual(first.tobytes(), again.tobytes())
        self.assertGreater(gain, 15)
        after = loudness.played(loudness.split(first, 1), 22050)
        self.assertAlmostEqual(after, loudness.TARGET_LUFS, delta=0.05)

    def test_refuses_what_it_cannot_level(self):
        clicks = [0.0] * 22050
        for i in range(0, len(clicks), 5000):
            clicks[i] = 0.5
        for name, floats in [("too peaky for the target", clicks), ("silent", silence(22050, 0.5))]:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    level.level(array.array("f", floats), 1, 22050)


class Checker(unittest.TestCase):
    """check_sounds.check and its record check on small fixtures."""

    def write(self, root, rel, floats, channels=1, rate=22050):
        pcm = array.array("h", (max(-32768, min(32767, round(s * 32768))) for s in floats))
        os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
        with open(os.path.join(root, rel), "wb") as f:
            f.write(wave_bytes(pcm.tobytes(), channels, rate))

    def test_loudness_and_peak_faults(self):
        # A mono sine at A dBFS plays at A LUFS.
        target = loudness.TARGET_LUFS
        cases = [
            # name, signal, fault expected (a word in the fault), or None for a clean pass
            ("at the target", tone(22050, 0.5, target), None),
            ("3 LU too loud", tone(22050, 0.5, target + 3), "loudness"),
            ("3 LU too quiet", tone(22050, 0.5, target - 3), "loudness"),
            ("peak above -1 dBFS", tone(22050, 0.5, target) + [0.95], "peak"),
        ]
        with tempfile.TemporaryDirectory() as root:
            for name, floats, want in cases:
                with self.subTest(name):
                    self.write(root, "w.wav", floats)
                    _, faults = check_sounds.check(root, "w.wav", 1, 22050, "ev")
                    if want is None:
                        self.assertEqual(faults, [])
                    else:
                        self.assertTrue(any(want in f for f in faults), faults)

    def test_a_record_cut_short_fails(self):
        rows = check_sounds.read_table(os.path.join(ROOT, "tools", "sounds", "words.tsv"))
        with open(os.path.join(ROOT, "tools", "sounds", "phonemes.txt"), encoding="utf-8") as f:
            lines = f.readlines()
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "tools", "sounds"))
            record = os.path.join(root, "tools", "sounds", "phonemes.txt")
            for name, text in [("whole", lines), ("four rows", lines[:6])]:
                with self.subTest(name):
                    with open(record, "w", encoding="utf-8") as f:
                        f.writelines(text)
                    faults = check_sounds.phoneme_faults(root, rows)
                    self.assertEqual(faults != [], name != "whole", faults)


if __name__ == "__main__":
    unittest.main()
