// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAudioFormat>
#include <QByteArray>
#include <optional>

// A RIFF WAVE file taken apart: PCM samples and their format.
struct WaveData {
    QAudioFormat format;
    QByteArray pcm;
};

// Accepts uncompressed PCM with 8 or 16 bits; anything else (or a damaged file) gives nothing.
std::optional<WaveData> parseWave(const QByteArray &bytes);
// The same, but the samples point into bytes instead of being copied: for data that lives as
// long as the program (the sound bank in the program's resources).
std::optional<WaveData> parseWaveInPlace(const QByteArray &bytes);
