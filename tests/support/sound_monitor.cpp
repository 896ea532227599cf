// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sound_monitor.h"

#include <pulse/simple.h>

#include <chrono>
#include <pthread.h>
#include <cstdlib>
#include <vector>

namespace {
constexpr int rate = 44100;
// Integer division: 44100 / 500 gives 88 samples.
constexpr int block = rate / 500;  // 2 ms
constexpr int whisper = 32768 / 30; // about -30 dB
} // namespace

SoundMonitor::~SoundMonitor()
{
    // The order matters: the flag ends the loop in run(), the join waits for its last read, and
    // only then may the stream it reads from be freed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_stream)
        pa_simple_free(static_cast<pa_simple *>(m_stream));
}

qint64 SoundMonitor::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SoundMonitor::start()
{
    pa_sample_spec layout{PA_SAMPLE_S16LE, rate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // In bytes: 88 samples of two bytes each make 176, so the server hands over one block at a
    // time.
    attr.fragsize = block * 2;
    int error = 0;
    m_stream = pa_simple_new(nullptr, "qarvel-monitor", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &layout,
                             nullptr, &attr, &error);
    if (!m_stream)
        return false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void SoundMonitor::arm()
{
    m_first = -1;
    m_last = -1;
}

double SoundMonitor::soundingSeconds() const
{
    const qint64 first = m_first, last = m_last;
    return first < 0 ? 0 : double(last - first) / 1e9;
}

void SoundMonitor::run()
{
    // Named, so a measure of the process at rest can leave the listening out.
    pthread_setname_np(pthread_self(), "sound-monitor");
    std::vector<qint16> samples(block);
    auto *stream = static_cast<pa_simple *>(m_stream);
    while (!m_stop) {
        int error = 0;
        if (pa_simple_read(stream, samples.data(), samples.size() * sizeof(qint16), &error) < 0)
            return;
        const qint64 now = nowNs();
        for (int i = 0; i < block; ++i) {
            if (std::abs(int(samples[std::size_t(i)])) < whisper)
                continue;
            // The first of the 88 samples lies 1995464 ns before now, the last one 22675 ns.
            const qint64 at = now - qint64(block - i) * 1000000000 / rate;
            qint64 none = -1;
            // Takes effect only while m_first is still -1, so later loud samples leave it alone. A
            // failed exchange writes the current value into none, which is why none is set anew
            // for each sample.
            m_first.compare_exchange_strong(none, at);
            m_last = at;
        }
    }
}
