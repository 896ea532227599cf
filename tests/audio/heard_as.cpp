// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much of a recording sounds like a given sound: the highest normalised cross-correlation
// (0 to 1) of the sound against every stretch of the recording it may lie in.
//   heard_as RECORDING SOUND    both raw signed 16-bit mono at one rate; prints the figure
// A stretch counts while it holds at least half the sound, so a sound the recorder caught
// only in part still shows; the end-to-end tests resample both to one rate first.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<double> readRaw(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = double(std::int16_t(std::uint16_t(std::uint8_t(bytes[2 * i]))
                                         | std::uint16_t(std::uint8_t(bytes[2 * i + 1]) << 8)));
    return samples;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const std::vector<double> heard = readRaw(argv[1]);
    const std::vector<double> sound = readRaw(argv[2]);
    const long n = long(sound.size()), m = long(heard.size());
    double soundEnergy = 0;
    for (double v : sound)
        soundEnergy += v * v;
    if (n == 0 || m == 0 || soundEnergy <= 0) {
        std::printf("0\n");
        return 0;
    }
    double best = 0;
    // The sound starts at heard[lag]; lags before the recording or past its end keep half of it.
    for (long lag = -n / 2; lag <= m - n / 2; ++lag) {
        double dot = 0, energy = 0;
        const long from = lag < 0 ? -lag : 0, to = lag + n > m ? m - lag : n;
        for (long i = from; i < to; ++i) {
            const double h = heard[std::size_t(lag + i)];
            dot += sound[std::size_t(i)] * h;
            energy += h * h;
        }
        if (energy > 0)
            best = std::fmax(best, dot / std::sqrt(soundEnergy * energy));
    }
    std::printf("%.3f\n", best);
    return 0;
}
