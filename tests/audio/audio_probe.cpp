// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays through the real sound service so a recording of the sound server can judge it.
//   audio_probe length N             prints the bank entry's length in seconds
//   audio_probe bank N               plays bank entry N
//   audio_probe cutoff LONG SHORT MS plays LONG, then SHORT after MS milliseconds
//   audio_probe missing              plays a file that is not there (the carried alert sounds); prints
//                                    the alert's length in seconds
//   audio_probe file PATH            plays a sound file (a path as the tables give it)
//   audio_probe repeat N MS          plays bank entry 1 every MS milliseconds, N times
#include "tests/support/probes.h"
#include "content/sound_bank.h"
#include "media/sound_service.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {

double lengthOf(int number)
{
    QFile f(SoundBank::resourcePath(number));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const auto wave = parseWave(f.readAll());
    if (!wave)
        return -1;
    return double(wave->pcm.size()) / wave->format.bytesPerFrame() / wave->format.sampleRate();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString mode = args.value(0);
    if (mode == QLatin1String("length")) {
        std::printf("%.3f\n", lengthOf(args.value(1).toInt()));
        return 0;
    }

    QtSoundService sound;
    int runFor = 2500;
    if (mode == QLatin1String("bank")) {
        sound.playEmbedded(args.value(1).toInt());
    } else if (mode == QLatin1String("cutoff")) {
        const int second = args.value(2).toInt();
        sound.playEmbedded(args.value(1).toInt());
        QTimer::singleShot(args.value(3).toInt(), [&sound, second] { sound.playEmbedded(second); });
        runFor = 3500;
    } else if (mode == QLatin1String("missing")) {
        const auto &alert = SoundServiceProbe::alertSound(sound);
        if (!alert)
            return 1;
        std::printf("%.3f\n", double(alert->pcm.size()) / alert->format.bytesPerFrame() / alert->format.sampleRate());
        std::fflush(stdout);
        sound.playFile(QStringLiteral("WAVE\\NICHT_DA.wav"));
    } else if (mode == QLatin1String("file")) {
        sound.playFile(args.value(1));
        runFor = 6500;
    } else if (mode == QLatin1String("repeat")) {
        const int times = args.value(1).toInt(), every = args.value(2).toInt();
        auto *tick = new QTimer(&app);
        QObject::connect(tick, &QTimer::timeout, [&sound, played = 0, times, tick]() mutable {
            sound.playEmbedded(1);
            std::printf("played %d\n", ++played);
            std::fflush(stdout);
            if (played >= times)
                tick->stop();
        });
        tick->start(every);
        runFor = times * every + 1500;
    } else {
        return 2;
    }
    QTimer::singleShot(runFor, &app, &QApplication::quit);
    return app.exec();
}
