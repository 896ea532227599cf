// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <thread>

// Listens to the default sink's monitor on a thread of its own, in blocks of 2 ms, and
// notes when sound was heard there: the first and the last sample above a whisper since the
// last arm(), on the steady clock. A sample's time is the moment its block came in, less the
// samples after it. A null sink mixes one block ahead of its clock and hands the block to
// its monitor at once, so a time can be up to a block early, and the record's own delay makes
// it late: a time is good to about 2 ms either way. Its threads are named "sound-monitor" and (libpulse's) "threaded-ml".
class SoundMonitor {
public:
    SoundMonitor() = default;
    ~SoundMonitor();
    SoundMonitor(const SoundMonitor &) = delete;
    SoundMonitor &operator=(const SoundMonitor &) = delete;

    // false when no sound server takes the recording.
    bool start();
    // Forgets what was heard so far.
    void arm();
    // Steady-clock nanoseconds (as std::chrono::steady_clock) of the first and last loud sample
    // since arm(); -1 while nothing has been heard.
    qint64 firstHeardNs() const { return m_first.load(); }
    qint64 lastHeardNs() const { return m_last.load(); }
    // From the first loud sample to the last, in seconds.
    double soundingSeconds() const;

    static qint64 nowNs();

private:
    void run();

    void *m_stream = nullptr; // pa_simple
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_first{-1};
    std::atomic<qint64> m_last{-1};
};
