#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the voice is told to say, and what it said (phonemes.txt, written by make_sounds.sh).

A wrong letter name, a ğ spoken as a long vowel or a stress on the wrong syllable teaches
a child the wrong word, so these are held here row by row and as rules over all sounds.
"""
import os
import unittest

ROOT = os.environ.get("QARVEL_SOURCE_DIR") or os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "tools", "sounds")

# The usual Azerbaijani letter names, in the bank's order (13 is İ i, 14 is I ı), with the
# phonemes the voice must give each: the consonant tells "ka" from "ke", "ge" from "qe".
LETTER_NAMES = [
    (1, "a", "'a"), (2, "be", "b'e"), (3, "ce", "dZ'e"), (4, "çe", "tS'e"),
    (5, "de", "d'e"), (6, "e", "'e"), (7, "ə", "'&"), (8, "fe", "f'e"),
    (9, "ge", "J'e"), (10, "ğe", "Q'e"), (11, "he", "h'e"), (12, "xe", "x'e"),
    (13, "i", "'i"), (14, "ı", "'@"), (15, "je", "Z'e"), (16, "ka", "k'a"),
    (17, "qe", "g'e"), (18, "le", "l'e"), (19, "me", "m'e"), (20, "ne", "n'e"),
    (21, "o", "'o"), (22, "ö", "'W"), (23, "pe", "p'e"), (24, "re", "R'e"),
    (25, "se", "s'e"), (26, "şe", "S'e"), (27, "te", "t'e"), (28, "u", "'u"),
    (29, "ü", "'y"), (30, "ve", "v'e"), (31, "ye", "j'e"), (32, "ze", "z'e"),
]

# Every sound whose text the voice misreads, with the word it must say and the phonemes it
# is given instead: ğ as the consonant Q, the stress on the last syllable, a velar k, the
# qq of doqquz as one long g, and the months in -abr ending in a plain br.
PHONEME_INPUTS = [
    ("assets/sounds/16.wav", "ka", "[[k'a]]"),
    ("assets/sounds/42.wav", "doqquz", "[[dog:'uz]]"),
    ("assets/sounds/66.wav", "sentyabr", "[[sentj'abr]]"),
    ("assets/sounds/67.wav", "oktyabr", "[[oktj'abr]]"),
    ("assets/sounds/68.wav", "noyabr", "[[noj'abr]]"),
    ("assets/sounds/69.wav", "dekabr", "[[dek'abr]]"),
    ("assets/sounds/71.wav", "çərşənbə axşamı", "[[tS&RS&nb'& axSam'@]]"),
    ("assets/sounds/72.wav", "çərşənbə günü", "[[tS&RS&nb'& Jyn'y]]"),
    ("assets/sounds/73.wav", "cümə axşamı", "[[dZym'& axSam'@]]"),
    ("assets/sounds/74.wav", "cümə günü", "[[dZym'& Jyn'y]]"),
    ("assets/sounds/75.wav", "şənbə günü", "[[S&nb'& Jyn'y]]"),
    ("dist/Qarvel20/WAVE/CUCE.wav", "cücə", "[[dZydZ'&]]"),
    ("dist/Qarvel20/WAVE/DEVE.wav", "dəvə", "[[d&v'&]]"),
    ("dist/Qarvel20/WAVE/SOGAN.wav", "soğan", "[[soQ'an]]"),
    ("dist/Qarvel20/WAVE/LALE.wav", "lalə", "[[Lal'&]]"),
    ("dist/Qarvel20/WAVE/MESE.wav", "meşə", "[[meS'&]]"),
    ("dist/Qarvel20/WAVE/PENCERE.wav", "pəncərə", "[[p&ndZ&*'&]]"),
    ("dist/Qarvel20/WAVE/TISBAGA.wav", "tısbağa", "[[t@sbaQ'a]]"),
    ("dist/Qarvel20/WAVE/ZURAFE.wav", "zürafə", "[[zy*af'&]]"),
]

# The file names stay as the program asks for them; only the spoken word changes.
RENAMED_WORDS = [("dist/Qarvel20/WAVE/DUVAR.wav", "divar")]

# espeak-ng's Azerbaijani vowels; "@-" is the slur its rules put into a consonant cluster (the
# b-r of oktyabr), not a syllable of its own.
VOWELS = set("aeiouyW@&")


def long_vowels(word_phonemes):
    """The vowels marked long (":" after a vowel); a long consonant is a doubled one."""
    return [a for a, b in zip(word_phonemes, word_phonemes[1:]) if b == ":" and a in VOWELS]


def rows(name, first_cols):
    with open(os.path.join(SOUNDS, name), encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    return {cols[0]: cols[1:first_cols] for cols in lines}, [cols[0] for cols in lines]


def words_table():
    """path -> (word, input)"""
    table, _ = rows("words.tsv", 6)
    return {path: (cols[3], cols[4] if len(cols) > 4 else "") for path, cols in table.items()}


def spoken():
    """path -> (word, phonemes) as the last run of make_sounds.sh recorded them."""
    table, order = rows("phonemes.txt", 3)
    return {path: tuple(cols) for path, cols in table.items()}, order


def syllables_after_stress(word_phonemes):
    """The vowels that follow the stress mark (None when there is no single stress)."""
    if word_phonemes.count("'") != 1:
        return None
    tail = word_phonemes.split("'", 1)[1].replace("@-", "")
    return sum(1 for c in tail if c in VOWELS)


class LetterNames(unittest.TestCase):
    def test_each_letter_has_its_usual_name_and_sounds_like_it(self):
        words, said = words_table(), spoken()[0]
        for number, name, phonemes in LETTER_NAMES:
            path = f"assets/sounds/{number:02}.wav"
            with self.subTest(path=path, name=name):
                self.assertEqual(words[path][0], name)
                self.assertEqual(said[path], (name, phonemes))


class PhonemeInputs(unittest.TestCase):
    def test_each_misread_word_gets_its_phonemes_and_the_voice_keeps_them(self):
        words, said = words_table(), spoken()[0]
        for path, word, given in PHONEME_INPUTS:
            with self.subTest(path=path, word=word):
                self.assertEqual(words[path], (word, given))
                self.assertEqual(said[path], (word, given[2:-2]))

    def test_no_other_sound_is_given_phonemes(self):
        given = {p for p, (_, i) in words_table().items() if i.startswith("[[")}
        self.assertEqual(given, {p for p, *_ in PHONEME_INPUTS})

    def test_a_renamed_word_is_spoken_under_its_old_file_name(self):
        words, said = words_table(), spoken()[0]
        for path, word in RENAMED_WORDS:
            with self.subTest(path=path):
                self.assertEqual(words[path], (word, ""))
                self.assertEqual(said[path][0], word)


class EverySound(unittest.TestCase):
    """Rules over what the voice said for all 108 sounds."""

    def test_the_record_is_whole_and_in_the_table_order(self):
        _, table_order = rows("words.tsv", 6)
        self.assertEqual(spoken()[1], table_order)
        self.assertEqual(len(table_order), 108)

    def test_stress_falls_on_the_last_syllable_of_every_word(self):
        for path, (text, phonemes) in spoken()[0].items():
            for word, ph in zip(text.split(), phonemes.split()):
                with self.subTest(path=path, word=word, phonemes=ph):
                    self.assertEqual(syllables_after_stress(ph), 1)

    def test_g_breve_is_a_consonant_never_a_long_vowel(self):
        for path, (text, phonemes) in spoken()[0].items():
            with self.subTest(path=path, word=text, phonemes=phonemes):
                self.assertEqual(long_vowels(phonemes), [])
                self.assertEqual(phonemes.count("Q"), text.count("ğ"))

    def test_no_vowel_is_slurred_into_a_consonant_cluster(self):
        # "sentyab@-r" puts a schwa into the b-r that the child would hear as a syllable.
        for path, (text, phonemes) in spoken()[0].items():
            with self.subTest(path=path, word=text, phonemes=phonemes):
                self.assertNotIn("@-", phonemes)

    def test_a_doubled_q_is_one_long_g(self):
        # Read as two, the first q of "doqquz" comes out as the fricative x.
        doubled = {p: ph for p, (text, ph) in spoken()[0].items() if "qq" in text}
        self.assertTrue(doubled)
        for path, phonemes in doubled.items():
            with self.subTest(path=path, phonemes=phonemes):
                self.assertIn("g:", phonemes)
                self.assertNotIn("xg", phonemes)
                self.assertNotIn("gg", phonemes)

    def test_the_long_vowel_rule_sees_a_long_vowel(self):
        # The voice's own reading of soğan before its fix, and the long g of doqquz.
        self.assertEqual(long_vowels("so:'an"), ["o"])
        self.assertEqual(long_vowels("dog:'uz"), [])

    def test_the_stress_rule_sees_a_wrong_stress(self):
        # The voice's own readings before the fixes, and a word without a stress mark.
        for ph in ("d'&v&", "tS&RS'&nb&", "dZ'ym&", "d&v&"):
            with self.subTest(phonemes=ph):
                self.assertNotEqual(syllables_after_stress(ph), 1)


if __name__ == "__main__":
    unittest.main()
