// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output against a sound server of its own (PulseAudio with a null sink): a sound asked
// for before the output is opened, or while it is opening, is played whole, never replaced by
// the moment of silence that opens it.
#include "tests/support/probes.h"
#include "content/sound_bank.h"
#include "media/sound_service.h"

#include <QAudioSink>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

double secondsOf(int number)
{
    QFile f(SoundBank::resourcePath(number));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const auto wave = parseWave(f.readAll());
    return wave ? double(wave->pcm.size()) / wave->format.bytesPerFrame() / wave->format.sampleRate() : -1;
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

    // when: the moment the sound is asked for, against the step that opens the output.
    void firstSoundIsPlayedWhole_data()
    {
        QTest::addColumn<QString>("when");
        // A click that came in while the windows were still being made, handled before the
        // first frame's opening step runs.
        QTest::newRow("before the output is opened") << "before";
        // A click right after the opening step, while its silence is still being taken.
        QTest::newRow("while the output is opening") << "opening";
        QTest::newRow("once the output has settled") << "settled";
    }
    void firstSoundIsPlayedWhole()
    {
        QFETCH(QString, when);
        const int number = 1;
        const double seconds = secondsOf(number);
        QVERIFY(seconds > 0.1);
        QtSoundService sound;
        if (when != QLatin1String("before"))
            sound.warmUp();
        if (when == QLatin1String("settled"))
            QTRY_VERIFY(SoundServiceProbe::currentSink(sound) && SoundServiceProbe::currentSink(sound)->state() == QAudio::IdleState);
        sound.playEmbedded(number);
        const QPointer<QAudioSink> sink = SoundServiceProbe::currentSink(sound);
        QVERIFY2(sink, "the sound opened no output");
        if (when == QLatin1String("before"))
            sound.warmUp();
        // Played out: the server has taken every sample and the sink has gone idle on its own.
        const qint64 whole = qint64(seconds * 0.95e6);
        QTRY_VERIFY_WITH_TIMEOUT(!sink || sink->state() == QAudio::StoppedState
                                     || (sink->state() == QAudio::IdleState && sink->processedUSecs() >= whole),
                                 5000);
        QVERIFY2(sink, "the sound was cut off and its sink thrown away");
        QCOMPARE(SoundServiceProbe::currentSink(sound), sink.data());
        QCOMPARE(sink->error(), QAudio::NoError);
        QCOMPARE(sink->state(), QAudio::IdleState);
    }
};

QTEST_GUILESS_MAIN(TstSoundOutput)
#include "tst_sound_output.moc"
