// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/sound_service.h"
#include "content/asset_paths.h"
#include "content/sound_bank.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QResource>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::optional<WaveData> readResourceWave(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseWave(f.readAll());
}

// A connection attempt to a local socket; refused or missing means nobody listens there.
bool answers(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.isEmpty() || std::size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    const bool ok = rc == 0 || errno == EAGAIN || errno == EINPROGRESS; // EAGAIN: a full backlog
    ::close(fd);
    return ok;
}

} // namespace

bool SoundServer::listening()
{
    // The places libpulse looks: the address it is given, or the user's runtime folder, or the
    // system-wide server.
    const QString given = qEnvironmentVariable("PULSE_SERVER").trimmed();
    if (!given.isEmpty()) {
        for (QString address : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (address.startsWith(QLatin1String("unix:")))
                address = address.mid(5);
            if (!address.startsWith(QLatin1Char('/')))
                return true; // a network server: Qt finds out for itself
            if (answers(address))
                return true;
        }
        return false;
    }
    QStringList candidates;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        candidates << runtime + QLatin1String("/pulse/native");
    else
        candidates << QStringLiteral("/run/user/%1/pulse/native").arg(::getuid());
    candidates << QStringLiteral("/var/run/pulse/native");
    for (const QString &c : candidates)
        if (answers(c))
            return true;
    return false;
}

QtSoundService::QtSoundService(QObject *parent)
    : QObject(parent), m_alertWave(readResourceWave(QStringLiteral(":/alert/alert.wav"))),
      m_cheerWave(readResourceWave(CarriedSound::cheer())), m_alert([this] {
          if (m_alertWave)
              start(*m_alertWave);
      })
{
    // The bank is stored uncompressed in the program, so its samples are played from where
    // they lie; only a compressed entry is unpacked.
    for (int n = SoundBank::first; n <= SoundBank::last; ++n) {
        const QResource entry(SoundBank::resourcePath(n));
        if (!entry.isValid())
            continue;
        if (entry.compressionAlgorithm() == QResource::NoCompression)
            m_bank[std::size_t(n)] = parseWaveInPlace(
                QByteArray::fromRawData(reinterpret_cast<const char *>(entry.data()), qsizetype(entry.size())));
        else
            m_bank[std::size_t(n)] = parseWave(entry.uncompressedData());
    }
    m_feeder.setInterval(20);
    connect(&m_feeder, &QTimer::timeout, this, [this] {
        if (m_sink)
            feed(m_sink->bytesFree());
    });
    // A socket knocked on twice a second while nothing plays and no server is there.
    m_serverWatch.setInterval(500);
    connect(&m_serverWatch, &QTimer::timeout, this, [this] {
        if (m_opened || SoundServer::listening())
            warmUp();
    });
}

QtSoundService::~QtSoundService()
{
    // The sinks and streams must go while the application object, and with it Qt's sound
    // engine, is still whole: the program ends windows, then this, then the application.
    Q_ASSERT_X(QCoreApplication::instance(), "~QtSoundService",
               "the sound output must end before the application object");
    stopCurrent();
    // The sinks cut off earlier wait for a deferred delete that no event loop runs any more;
    // as children they go here, with their streams, while Qt's sound engine is still whole.
}

void QtSoundService::setAlert(std::function<void()> alert)
{
    m_alert = std::move(alert);
}

void QtSoundService::stopCurrent()
{
    m_feeder.stop();
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
    }
    m_sink = nullptr;
    m_stream = nullptr;
    m_pcm.clear();
    m_written = 0;
}

void QtSoundService::feed(qint64 room)
{
    const qint64 left = m_pcm.size() - m_written;
    const qint64 now = qMin(left, room);
    if (m_stream && now > 0) {
        const qint64 n = m_stream->write(m_pcm.constData() + m_written, now);
        if (n > 0)
            m_written += n;
    }
    if (!m_stream || m_written >= m_pcm.size())
        m_feeder.stop();
    else if (!m_feeder.isActive())
        m_feeder.start();
}

bool QtSoundService::outputReachable()
{
    // Once the output has been opened, Qt's engine reconnects by itself after a server restart.
    static bool opened = false;
    if (!opened)
        opened = SoundServer::listening();
    return opened;
}

void QtSoundService::start(const WaveData &wave)
{
    stopCurrent();
    if (!outputReachable())
        return; // no sound server yet: silence now, sound once one is there
    // Asked each time, so a sound server that has come back is found again.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound server: the program goes on in silence
    auto *sink = new QAudioSink(device, wave.format, this);
    QIODevice *stream = sink->start();
    if (!stream) {
        sink->deleteLater();
        return;
    }
    m_opened = true;
    m_serverWatch.stop();
    m_sink = sink;
    m_stream = stream;
    m_pcm = wave.pcm;
    // The server starts playing once its prebuffer is full, which is at most the stream's buffer:
    // a sound shorter than that is padded with silence, or it would never start.
    const int frame = wave.format.bytesPerFrame();
    const qint64 buffer = sink->bufferSize() - sink->bufferSize() % frame;
    if (m_pcm.size() < buffer)
        m_pcm.append(QByteArray(buffer - m_pcm.size(), wave.format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0'));
    // Up to two seconds go at once; a longer sound is topped up as the server takes it.
    feed(qMax(buffer, qint64(wave.format.bytesForDuration(2000000))));
}

void QtSoundService::playEmbedded(int number)
{
    if (!SoundBank::contains(number) || !m_bank[std::size_t(number)])
        return;
    start(*m_bank[std::size_t(number)]);
}

void QtSoundService::playCheer()
{
    if (m_cheerWave)
        start(*m_cheerWave);
}

void QtSoundService::playFile(const QString &path)
{
    const QString real = AssetResolver::resolve(path);
    QFile f(real);
    std::optional<WaveData> wave;
    // Only plain files: a pipe left in the folder would block the click on open.
    if (QFileInfo(real).isFile() && f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        f.close();
        wave = parseWave(bytes);
    }
    if (!wave) {
        stopCurrent();
        if (m_alert)
            m_alert();
        return;
    }
    start(*wave);
}

void QtSoundService::warmUp()
{
    // The first frame of the board can come after a click that arrived while the windows were
    // still being made; that click's sound has opened the output, and silence must not cut it off.
    if (m_opened)
        return;
    if (!outputReachable()) {
        // The first stream on a server that has just come up is held back for a while; opening
        // it now, not at the next click, keeps that click from being late or lost.
        m_serverWatch.start();
        return;
    }
    WaveData silence;
    silence.format.setSampleRate(44100);
    silence.format.setChannelCount(1);
    silence.format.setSampleFormat(QAudioFormat::Int16);
    silence.pcm = QByteArray(44100 / 50 * 2, '\0'); // 20 ms
    start(silence);
}
