// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output against a sound server of its own (PulseAudio with a null sink), heard at the
// sink's monitor: a sound asked for before the output is connected, or while it connects, is
// played whole; a new sound cuts the old one off and only the new one goes on; what a cut left
// in a stream never plays later; and once a sound is over the output sleeps, corked.
#include "tests/support/probes.h"
#include "tests/support/sound_monitor.h"
#include "content/sound_bank.h"
#include "media/sound_service.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

std::optional<WaveData> bankWave(int number)
{
    QFile f(SoundBank::resourcePath(number));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseWave(f.readAll());
}

// From the first sample above a whisper to the last, as the monitor measures a recording.
double soundingSeconds(int number)
{
    const auto wave = bankWave(number);
    if (!wave || wave->format.sampleFormat() != WaveFormat::Int16)
        return -1;
    const auto *s = reinterpret_cast<const qint16 *>(wave->pcm.constData());
    const qsizetype n = wave->pcm.size() / 2;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (std::abs(int(s[i])) >= 32768 / 30) {
            if (first < 0)
                first = i;
            last = i;
        }
    const int channels = wave->format.channelCount();
    return first < 0 ? 0 : double(last - first) / channels / wave->format.sampleRate();
}

double seconds(int number)
{
    const auto wave = bankWave(number);
    return wave ? double(wave->format.durationForBytes(wave->pcm.size())) / 1e6 : -1;
}

} // namespace

class TstSoundOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir{QStringLiteral("/tmp/sndo-XXXXXX")}; // short: socket paths are limited
    QProcess m_server;

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty())
            QSKIP("no pulseaudio on this machine");
        QVERIFY(m_dir.isValid());
        const QString socket = m_dir.path() + QLatin1String("/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(daemon, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                                QStringLiteral("--load=module-null-sink sink_name=testsink"),
                                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        QVERIFY(m_server.waitForStarted());
        // Only this server: Qt's engine must never see the machine's own.
        qputenv("PULSE_SERVER", QFile::encodeName(QLatin1String("unix:") + socket));
        QTRY_VERIFY_WITH_TIMEOUT(SoundServer::listening(), 10000);
    }
    void cleanupTestCase()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    // when: the moment the sound is asked for, against the step that connects the output.
    void firstSoundIsPlayedWhole_data()
    {
        QTest::addColumn<QString>("when");
        // A click that came in while the windows were still being made, handled before the
        // first frame's warm-up runs.
        QTest::newRow("before the output is connected") << "before";
        // A click right after the warm-up, while the connection and its streams come up.
        QTest::newRow("while the output connects") << "connecting";
        QTest::newRow("once the streams are open") << "settled";
    }
    void firstSoundIsPlayedWhole()
    {
        QFETCH(QString, when);
        const int number = 1;
        const double whole = soundingSeconds(number);
        QVERIFY(whole > 0.1);
        SoundMonitor monitor;
        QVERIFY(monitor.start());
        QtSoundService sound;
        if (when != QLatin1String("before"))
            sound.warmUp();
        if (when == QLatin1String("settled"))
            QTRY_VERIFY(SoundServiceProbe::ready(sound));
        monitor.arm();
        sound.playEmbedded(number);
        if (when == QLatin1String("before"))
            sound.warmUp();
        QTRY_VERIFY_WITH_TIMEOUT(monitor.firstHeardNs() >= 0, 3000);
        QTest::qWait(int(seconds(number) * 1000) + 300);
        QVERIFY2(std::abs(monitor.soundingSeconds() - whole) < 0.05,
                 qPrintable(QStringLiteral("heard %1 s of %2 s").arg(monitor.soundingSeconds()).arg(whole)));
    }

    // first plays, then second cuts it off after cut ms; third (0: none) follows once second is
    // over. Only what the cut left of first and then second and third are heard.
    void newSoundCutsTheOldOff_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        // A long first sound, so one that went on would outlast the second: 71 (1.7 s) and 57
        // are 32 kHz mono, 75 (1.1 s) 32 kHz stereo, 14 44.1 kHz mono.
        QTest::newRow("the same layout") << 71 << 57 << 0;
        QTest::newRow("another layout") << 75 << 14 << 0;
        QTest::newRow("another layout, then the first again") << 71 << 14 << 57;
    }
    void newSoundCutsTheOldOff()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        const int cut = 150;
        QVERIFY(soundingSeconds(first) > 0.4);
        SoundMonitor monitor;
        QVERIFY(monitor.start());
        QtSoundService sound;
        sound.warmUp();
        QTRY_VERIFY(SoundServiceProbe::ready(sound));
        monitor.arm();
        sound.playEmbedded(first);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.firstHeardNs() >= 0, 3000);
        // The cut is timed from what was heard, so a late start on a busy machine changes nothing.
        const qint64 heard = monitor.firstHeardNs();
        while (SoundMonitor::nowNs() - heard < qint64(cut) * 1000000)
            QTest::qWait(1);
        sound.playEmbedded(second);
        QTest::qWait(int(seconds(second) * 1000) + 300);
        const double secondWhole = soundingSeconds(second);
        if (third) {
            monitor.arm();
            sound.playEmbedded(third);
            QTRY_VERIFY_WITH_TIMEOUT(monitor.firstHeardNs() >= 0, 3000);
            QTest::qWait(int(seconds(third) * 1000) + 300);
            // Only the third sound: nothing of the first, left in its stream by the cut, before it.
            QVERIFY2(std::abs(monitor.soundingSeconds() - soundingSeconds(third)) < 0.05,
                     qPrintable(QStringLiteral("heard %1 s, the sound is %2 s").arg(monitor.soundingSeconds()).arg(soundingSeconds(third))));
            return;
        }
        // The first sound for about the cut, then the second whole, and nothing of the first after.
        const double got = monitor.soundingSeconds();
        QVERIFY2(got < double(cut) / 1000 + secondWhole + 0.08 && got > secondWhole,
                 qPrintable(QStringLiteral("heard %1 s; cut after %2 ms, then %3 s").arg(got).arg(cut).arg(secondWhole)));
    }

    // Once a sound is over the output sleeps: its stream is corked again, and the next sound
    // still plays.
    void outputSleepsAfterASound()
    {
        SoundMonitor monitor;
        QVERIFY(monitor.start());
        QtSoundService sound;
        sound.warmUp();
        QTRY_VERIFY(SoundServiceProbe::ready(sound));
        QVERIFY(SoundServiceProbe::streamsOpen(sound) >= 3);
        QCOMPARE(SoundServiceProbe::streamsRunning(sound), 0);
        sound.playEmbedded(3);
        QCOMPARE(SoundServiceProbe::streamsRunning(sound), 1);
        QTRY_COMPARE_WITH_TIMEOUT(SoundServiceProbe::streamsRunning(sound), 0, 10000);
        monitor.arm();
        sound.playEmbedded(3);
        QTRY_VERIFY_WITH_TIMEOUT(monitor.firstHeardNs() >= 0, 3000);
        QTest::qWait(int(seconds(3) * 1000) + 300);
        QVERIFY(std::abs(monitor.soundingSeconds() - soundingSeconds(3)) < 0.05);
    }
};

QTEST_GUILESS_MAIN(TstSoundOutput)
#include "tst_sound_output.moc"
