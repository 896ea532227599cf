// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output's own decisions: where it looks for a sound server before it wakes Qt's
// engine, and the alert sound it carries.
#include "tests/support/probes.h"
#include "media/sound_service.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A local socket that listens (or, once closed, a stale socket file that nobody answers).
class Listener {
public:
    explicit Listener(const QString &path)
    {
        const QByteArray p = QFile::encodeName(path);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, p.constData(), std::size_t(p.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 || ::listen(m_fd, 4) != 0)
            qFatal("cannot listen at %s", p.constData());
    }
    ~Listener() { close(); }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

class Env {
public:
    Env(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Env()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TstSound : public QObject {
    Q_OBJECT
private slots:
    void serverIsLookedFor_data()
    {
        QTest::addColumn<QString>("given");   // PULSE_SERVER; "-" for unset. %1 is the folder.
        QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR
        QTest::addColumn<QString>("socket");  // where a server listens, "" for nowhere
        QTest::addColumn<bool>("stale");      // the socket file stays, nobody listens
        QTest::addColumn<bool>("found");
        QTest::newRow("given unix address") << "unix:%1/s" << "%1" << "%1/s" << false << true;
        QTest::newRow("given bare path") << "%1/s" << "%1" << "%1/s" << false << true;
        QTest::newRow("given, nothing there") << "unix:%1/s" << "%1" << "" << false << false;
        QTest::newRow("given, stale socket file") << "unix:%1/s" << "%1" << "%1/s" << true << false;
        QTest::newRow("given, a later one answers") << "unix:%1/none %1/s" << "%1" << "%1/s" << false << true;
        QTest::newRow("given, the runtime folder's is not asked") << "unix:%1/s" << "%1" << "%1/pulse/native" << false << false;
        QTest::newRow("network server left to Qt") << "tcp:localhost:4713" << "%1" << "" << false << true;
        QTest::newRow("runtime folder") << "-" << "%1" << "%1/pulse/native" << false << true;
        QTest::newRow("runtime folder, no server yet") << "-" << "%1" << "" << false << false;
        QTest::newRow("runtime folder, server gone") << "-" << "%1" << "%1/pulse/native" << true << false;
    }
    void serverIsLookedFor()
    {
        QFETCH(QString, given);
        QFETCH(QString, runtime);
        QFETCH(QString, socket);
        QFETCH(bool, stale);
        QFETCH(bool, found);
        if (!found && QFileInfo::exists(QStringLiteral("/var/run/pulse/native")))
            QSKIP("a system-wide sound server runs on this machine");
        QTemporaryDir dir(QStringLiteral("/tmp/snd-XXXXXX")); // short: socket paths are limited
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("pulse"));
        const Env server("PULSE_SERVER", given == QLatin1String("-") ? QByteArray() : given.arg(dir.path()).toLocal8Bit());
        const Env folder("XDG_RUNTIME_DIR", runtime.arg(dir.path()).toLocal8Bit());
        std::optional<Listener> listener;
        if (!socket.isEmpty())
            listener.emplace(socket.arg(dir.path()));
        if (stale)
            listener->close();
        QCOMPARE(SoundServer::listening(), found);
    }

    void alertIsShortAndGentle()
    {
        QtSoundService sound;
        const auto &alert = SoundServiceProbe::alertSound(sound);
        QVERIFY2(alert, "no carried alert sound");
        QCOMPARE(alert->format.sampleFormat(), WaveFormat::Int16);
        QCOMPARE(alert->format.channelCount(), 1);
        const auto *s = reinterpret_cast<const qint16 *>(alert->pcm.constData());
        const qsizetype n = alert->pcm.size() / 2;
        const double seconds = double(n) / alert->format.sampleRate();
        QVERIFY2(seconds >= 0.2 && seconds <= 0.6, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i)
            peak = std::max(peak, std::abs(int(s[i])));
        // Heard over a quiet room, yet well below the spoken sounds (normalised to -3 dB).
        QVERIFY2(peak > 32767 / 5 && peak < 32767 * 6 / 10, qPrintable(QString::number(peak)));
        // Soft edges: no click at the start or at the end.
        QVERIFY(std::abs(int(s[0])) < 32767 / 100);
        QVERIFY(std::abs(int(s[n - 1])) < 32767 / 100);
    }
};

QTEST_MAIN(TstSound)
#include "tst_sound.moc"
