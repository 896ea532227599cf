// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cheer when a child has traced a letter to its end: a quick bright run up a major chord
// (C6 E6 G6) landing on a longer high C7, bell-like and gentle, over before the letter is spoken.
// Writes a plain 44-byte-header RIFF WAVE, 44.1 kHz mono 16 bit; the same bytes every run.
#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;     // seconds
    double frequency; // Hz
    double length;    // seconds
};
constexpr Note kNotes[] = {{0.0, 1046.50, 0.16}, {0.09, 1318.51, 0.16}, {0.18, 1567.98, 0.18}, {0.28, 2093.0, 0.32}};
// Kept in step with the program's CarriedSound::cheerMs, after which it speaks the letter.
constexpr double kLength = 0.60;
constexpr double kPeak = 0.5; // of full scale

// A bell-like note: the fundamental with a little of its octave, a 6 ms rise against a click
// and an exponential fall that reaches silence at the note's end.
double note(const Note &n, double t)
{
    const double u = t - n.start;
    if (u < 0 || u >= n.length)
        return 0;
    const double rise = std::min(1.0, u / 0.006);
    const double fall = std::exp(-5.0 * u / n.length) * (1.0 - u / n.length);
    const double w = 2 * kPi * n.frequency * u;
    return rise * fall * (std::sin(w) + 0.18 * std::sin(2 * w));
}

void put16(QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
void put32(QByteArray &b, quint32 v) { put16(b, quint16(v & 0xffff)); put16(b, quint16(v >> 16)); }

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_cheer OUT.wav\n");
        return 2;
    }
    const int frames = int(kLength * kRate);
    std::vector<double> mix(std::size_t(frames), 0.0);
    double loudest = 0;
    for (int i = 0; i < frames; ++i) {
        double v = 0;
        for (const Note &n : kNotes)
            v += note(n, double(i) / kRate);
        mix[std::size_t(i)] = v;
        loudest = std::max(loudest, std::abs(v));
    }
    QByteArray pcm;
    for (double v : mix)
        put16(pcm, quint16(qint16(std::lround(v / loudest * kPeak * 32767))));

    QByteArray wav("RIFF");
    put32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.append("data");
    put32(wav, quint32(pcm.size()));
    wav.append(pcm);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) {
        std::fprintf(stderr, "gen_cheer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
