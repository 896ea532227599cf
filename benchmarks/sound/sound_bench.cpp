// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Click to the first sound data at the server, at the sound server that benchmarks/run.sh
// starts (a null sink). The play call is timed until the sink has taken the first block from
// the samples and written it to the server. Beside it, in the same interleaved run, the same
// sound started on a bare sink that waits for Qt's own feed tick, as the output did before.
#include "tests/support/probes.h"
#include "common.h"
#include "content/sound_bank.h"
#include "media/sound_service.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

namespace {

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Lets the event loop run (the sinks feed from it) until the condition holds or a second passes.
template <class F>
bool spinUntil(const QElapsedTimer &t, F done)
{
    while (!done()) {
        if (t.elapsed() > 1000)
            return false;
        QCoreApplication::processEvents();
        QThread::usleep(50);
    }
    return true;
}

void settle(int msecs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!SoundServer::listening() || QMediaDevices::defaultAudioOutput().isNull()) {
        std::printf("%-38s skipped: no sound server\n", "click to first sound data at server");
        return 0;
    }
    QtSoundService sound;
    sound.warmUp();
    settle(300);

    std::vector<double> now, tick;
    for (int i = 0; i < 60; ++i) {
        const int number = 1 + i % 32;
        if (i % 2 == 0) {
            QElapsedTimer t;
            t.start();
            sound.playEmbedded(number);
            if (spinUntil(t, [&] { return SoundServiceProbe::bytesHanded(sound) > 0; }))
                now.push_back(ms(t));
        } else {
            QFile f(SoundBank::resourcePath(number));
            f.open(QIODevice::ReadOnly);
            const auto wave = parseWave(f.readAll());
            QElapsedTimer t;
            t.start();
            // The service's sound of the step before may still be playing beside it; only the
            // hand-over to the server is timed.
            QAudioSink sink(QMediaDevices::defaultAudioOutput(), wave->format);
            QBuffer buffer;
            buffer.setData(wave->pcm);
            buffer.open(QIODevice::ReadOnly);
            t.restart();
            sink.start(&buffer);
            if (spinUntil(t, [&] { return buffer.pos() > 0; }))
                tick.push_back(ms(t));
            settle(150);
            sink.stop();
        }
        settle(150);
    }
    bench::row("click to first sound data at server", now, "ms", "median at most 10 ms");
    bench::row("  the same on Qt's feed tick (before)", tick, "ms", "-");
    if (!now.empty() && !tick.empty())
        std::printf("%-38s %8.2f\n", "  ratio, now to before (median)", bench::median(now) / bench::median(tick));
    return 0;
}
