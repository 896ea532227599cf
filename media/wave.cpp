// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/wave.h"

#include <QtEndian>

namespace {
// Does no bounds check of its own: the caller must know that four bytes lie behind p. Copes with
// any alignment, as chunk fields can start at any offset.
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(p)); }
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(p)); }
}

namespace {
std::optional<WaveData> parse(const QByteArray &bytes, bool inPlace)
{
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    // Twelve bytes hold the RIFF mark, a size and the WAVE mark. The size in bytes 4 to 7 is not
    // read; the real length of the array bounds the walk below.
    if (n < 12 || memcmp(d, "RIFF", 4) != 0 || memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<WaveFormat> format;
    qsizetype at = 12;
    while (at + 8 <= n) {
        const quint32 size = u32(d + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = n - body;
        if (memcmp(d + at, "fmt ", 4) == 0) {
            // The fields read below end at body + 16, so a shorter or cut format chunk must be
            // turned away before they are touched.
            if (size < 16 || qsizetype(size) > available)
                return std::nullopt;
            const quint16 tag = u16(d + body);
            const quint16 channels = u16(d + body + 2);
            const quint32 rate = u32(d + body + 4);
            const quint16 bits = u16(d + body + 14);
            if (tag != 1 || channels < 1 || channels > 2 || rate < 4000 || rate > 192000 || (bits != 8 && bits != 16))
                return std::nullopt;
            WaveFormat f;
            f.setSampleRate(int(rate));
            f.setChannelCount(channels);
            f.setSampleFormat(bits == 8 ? WaveFormat::UInt8 : WaveFormat::Int16);
            format = f;
        } else if (memcmp(d + at, "data", 4) == 0) {
            // The frame size comes from the format, so the format chunk has to stand before the
            // samples.
            if (!format)
                return std::nullopt;
            // A size field past the end is common in cut files: play what is there.
            qsizetype len = qMin<qsizetype>(qsizetype(size), available);
            const int frame = format->bytesPerFrame();
            // Drops a torn last frame: with 16-bit stereo a frame is 4 bytes, so 1003 bytes become
            // 1000.
            len -= len % frame;
            if (len <= 0)
                return std::nullopt;
            return WaveData{*format, inPlace ? QByteArray::fromRawData(d + body, len) : bytes.mid(body, len)};
        }
        if (qsizetype(size) > available)
            return std::nullopt;
        // Chunks start on even offsets, so an odd size has one pad byte after it: a chunk at 12
        // with size 5 has its body at 20 and the next chunk at 26.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}
} // namespace

std::optional<WaveData> parseWave(const QByteArray &bytes)
{
    return parse(bytes, false);
}

std::optional<WaveData> parseWaveInPlace(const QByteArray &bytes)
{
    return parse(bytes, true);
}
