// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's two chimes, bell-like notes that a child hears without being startled:
//   alert  what a missing key-word sound gives: two soft notes going up (E5, A5), quiet and short,
//          so it says "nothing here";
//   cheer  a letter traced to its end: a quick bright run up a major chord (C6 E6 G6) landing on
//          a longer high C7, over before the letter is spoken.
// Writes a plain 44-byte-header RIFF WAVE, 44.1 kHz mono 16 bit; the same bytes every run.
#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;     // seconds
    double frequency; // Hz
    double length;    // seconds
};
struct Chime {
    const char *name;
    std::vector<Note> notes;
    double length; // seconds
    double peak;   // of full scale
};
const Chime kChimes[] = {
    {"alert", {{0.0, 659.26, 0.22}, {0.13, 880.0, 0.30}}, 0.43, 0.45},
    // Its length is kept in step with the program's CarriedSound::cheerMs, after which it speaks
    // the letter.
    {"cheer", {{0.0, 1046.50, 0.16}, {0.09, 1318.51, 0.16}, {0.18, 1567.98, 0.18}, {0.28, 2093.0, 0.32}}, 0.60, 0.5},
};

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
    const Chime *chime = nullptr;
    for (const Chime &c : kChimes)
        if (argc == 3 && std::strcmp(argv[1], c.name) == 0)
            chime = &c;
    if (!chime) {
        std::fprintf(stderr, "usage: gen_alert alert|cheer OUT.wav\n");
        return 2;
    }
    const int frames = int(chime->length * kRate);
    std::vector<double> mix(std::size_t(frames), 0.0);
    double loudest = 0;
    for (int i = 0; i < frames; ++i) {
        double v = 0;
        for (const Note &n : chime->notes)
            v += note(n, double(i) / kRate);
        mix[std::size_t(i)] = v;
        loudest = std::max(loudest, std::abs(v));
    }
    QByteArray pcm;
    for (double v : mix)
        put16(pcm, quint16(qint16(std::lround(v / loudest * chime->peak * 32767))));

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

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) {
        std::fprintf(stderr, "gen_alert: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
