// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <optional>

// How the samples of a sound are laid out: what the sound server is told when a stream opens.
class WaveFormat {
public:
    enum SampleFormat { UInt8, Int16 };

    int sampleRate() const { return m_rate; }
    int channelCount() const { return m_channels; }
    SampleFormat sampleFormat() const { return m_sample; }
    void setSampleRate(int rate) { m_rate = rate; }
    void setChannelCount(int channels) { m_channels = channels; }
    void setSampleFormat(SampleFormat sample) { m_sample = sample; }

    int bytesPerFrame() const { return m_channels * (m_sample == UInt8 ? 1 : 2); }
    // Microseconds, as whole frames.
    qint64 durationForBytes(qint64 bytes) const
    {
        return m_rate > 0 && m_channels > 0 ? bytes / bytesPerFrame() * 1000000 / m_rate : 0;
    }
    qint64 bytesForDuration(qint64 usecs) const { return usecs * m_rate / 1000000 * bytesPerFrame(); }

    friend bool operator==(const WaveFormat &, const WaveFormat &) = default;

private:
    int m_rate = 0;
    int m_channels = 0;
    SampleFormat m_sample = Int16;
};

// A RIFF WAVE file taken apart: PCM samples and their format.
struct WaveData {
    WaveFormat format;
    QByteArray pcm;
};

// Accepts uncompressed PCM with 8 or 16 bits; anything else (or a damaged file) gives nothing.
std::optional<WaveData> parseWave(const QByteArray &bytes);
// The same, but the samples point into bytes instead of being copied: for data that lives as
// long as the program (the sound bank in the program's resources).
std::optional<WaveData> parseWaveInPlace(const QByteArray &bytes);
