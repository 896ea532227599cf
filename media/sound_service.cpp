// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/sound_service.h"
#include "content/asset_paths.h"
#include "content/sound_bank.h"
#include "media/pulse_library.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>


#include <algorithm>
#include <vector>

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
                return true; // a network server: libpulse finds out for itself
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

// The connection to the sound server, on libpulse's own thread. Every member is touched only
// with the loop's lock held: the callbacks run with it, the service's calls take it.
// The client library, once the output has opened it: every call below comes after a connect()
// that found it.
namespace {
const PulseLibrary &pulse()
{
    return *pulseLibrary();
}
} // namespace

class PulseOutput {
public:
    PulseOutput(std::vector<WaveFormat> formats, std::function<void()> lost)
        : m_formats(std::move(formats)), m_lost(std::move(lost))
    {
    }
    ~PulseOutput()
    {
        if (!m_loop)
            return;
        {
            const Lock lock(m_loop);
            release();
        }
        pulse().threaded_mainloop_stop(m_loop);
        pulse().threaded_mainloop_free(m_loop);
    }
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    // Starts connecting; false when not even that could begin.
    bool connect()
    {
        if (!pulseLibrary())
            return false;
        if (!m_loop) {
            m_loop = pulse().threaded_mainloop_new();
            if (!m_loop)
                return false;
            pulse().threaded_mainloop_set_name(m_loop, "qarvel-sound");
            if (pulse().threaded_mainloop_start(m_loop) < 0) {
                pulse().threaded_mainloop_free(m_loop);
                m_loop = nullptr;
                return false;
            }
        }
        const Lock lock(m_loop);
        if (m_context)
            return true;
        pa_proplist *props = pulse().proplist_new();
        pulse().proplist_sets(props, PA_PROP_APPLICATION_NAME, "QARVEL");
        pulse().proplist_sets(props, PA_PROP_APPLICATION_ID, "qarvel");
        pulse().proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "qarvel");
        m_context = pulse().context_new_with_proplist(pulse().threaded_mainloop_get_api(m_loop), "QARVEL", props);
        pulse().proplist_free(props);
        if (!m_context)
            return false;
        pulse().context_set_state_callback(m_context, &PulseOutput::onContext, this);
        if (pulse().context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            release();
            return false;
        }
        return true;
    }

    // Connected or connecting.
    bool connected() const
    {
        if (!m_loop)
            return false;
        const Lock lock(m_loop);
        return m_context != nullptr;
    }

    void play(const WaveData &wave)
    {
        const Lock lock(m_loop);
        Stream *target = find(wave.format);
        silence(target);
        m_sound = wave;
        m_written = 0;
        if (!m_context)
            return;
        if (std::find(m_formats.begin(), m_formats.end(), wave.format) == m_formats.end())
            m_formats.push_back(wave.format); // opened again after a reconnection
        if (target && target->ready) {
            m_current = target;
            begin();
            return;
        }
        // Played as soon as its stream is open: the connection or the stream is still coming up.
        m_waiting = true;
        if (!target && pulse().context_get_state(m_context) == PA_CONTEXT_READY)
            open(wave.format);
    }

    void stop()
    {
        if (!m_loop)
            return;
        const Lock lock(m_loop);
        silence(nullptr);
        m_sound = {};
        m_written = 0;
    }

    qint64 bytesHanded() const
    {
        if (!m_loop)
            return 0;
        const Lock lock(m_loop);
        return m_current ? m_written : 0;
    }
    bool ready() const
    {
        if (!m_loop)
            return false;
        const Lock lock(m_loop);
        if (!m_context || pulse().context_get_state(m_context) != PA_CONTEXT_READY)
            return false;
        return std::all_of(m_formats.begin(), m_formats.end(), [this](const WaveFormat &f) {
            const Stream *s = find(f);
            return s && s->ready;
        });
    }
    int streams(bool runningOnly) const
    {
        if (!m_loop)
            return 0;
        const Lock lock(m_loop);
        return int(std::count_if(m_streams.begin(), m_streams.end(), [runningOnly](const auto &s) {
            return s->ready && (!runningOnly || !s->corked);
        }));
    }

private:
    struct Stream {
        PulseOutput *output = nullptr;
        WaveFormat format;
        pa_stream *stream = nullptr;
        bool ready = false;
        bool corked = true;
    };
    class Lock {
    public:
        explicit Lock(pa_threaded_mainloop *loop) : m_loop(loop) { pulse().threaded_mainloop_lock(m_loop); }
        ~Lock() { pulse().threaded_mainloop_unlock(m_loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    // How long a stream stays uncorked after its sound has been written out: longer than the
    // largest buffer a sink keeps ahead (2 s), since corking gives back to the stream what the
    // sink has mixed but not yet played, and the end of the sound would be lost.
    static constexpr pa_usec_t afterSound = 2500 * PA_USEC_PER_MSEC;

    Stream *find(const WaveFormat &format) const
    {
        for (const auto &s : m_streams)
            if (s->format == format)
                return s.get();
        return nullptr;
    }

    void open(const WaveFormat &format)
    {
        pa_sample_spec layout{};
        layout.format = format.sampleFormat() == WaveFormat::UInt8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        layout.rate = uint32_t(format.sampleRate());
        layout.channels = uint8_t(format.channelCount());
        if (!pulse().sample_spec_valid(&layout))
            return;
        pa_stream *stream = pulse().stream_new(m_context, "QARVEL", &layout, nullptr);
        if (!stream)
            return;
        auto s = std::make_unique<Stream>();
        s->output = this;
        s->format = format;
        s->stream = stream;
        pulse().stream_set_state_callback(stream, &PulseOutput::onStream, s.get());
        pulse().stream_set_write_callback(stream, &PulseOutput::onWrite, s.get());
        // No prebuffering: a sound of any length starts the moment its stream is uncorked.
        // A latency of about 100 ms: left to the server (2 s), a null sink has been heard to
        // drop a second of a long sound; and a sink that cannot rewind would hold a new sound
        // back by its whole buffer.
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(format.bytesForDuration(100000));
        attr.prebuf = 0;
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        if (pulse().stream_connect_playback(stream, nullptr, &attr, pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY), nullptr, nullptr) < 0) {
            pulse().stream_set_state_callback(stream, nullptr, nullptr);
            pulse().stream_set_write_callback(stream, nullptr, nullptr);
            pulse().stream_unref(stream);
            return;
        }
        m_streams.push_back(std::move(s));
    }

    // Stops the sound now playing, unless it plays on keep, which is flushed as it is written.
    void silence(Stream *keep)
    {
        if (m_quiet)
            pulse().threaded_mainloop_get_api(m_loop)->time_restart(m_quiet, nullptr);
        if (m_current && m_current != keep) {
            if (!m_current->corked) {
                pulse().operation_unref(pulse().stream_cork(m_current->stream, 1, nullptr, nullptr));
                m_current->corked = true;
            }
            // What corking handed back from the sink goes as well.
            pulse().operation_unref(pulse().stream_flush(m_current->stream, nullptr, nullptr));
        }
        if (m_current != keep)
            m_current = nullptr;
        m_waiting = false;
    }

    void begin()
    {
        Stream *s = m_current;
        m_waiting = false;
        // Whatever the stream still holds: the end of the sound before, or what a cork gave back.
        pulse().operation_unref(pulse().stream_flush(s->stream, nullptr, nullptr));
        const std::size_t asked = pulse().stream_writable_size(s->stream);
        const std::size_t first = std::size_t(m_sound.format.bytesForDuration(2 * PA_USEC_PER_SEC));
        write(asked == std::size_t(-1) ? first : std::max(asked, first));
        if (s->corked) {
            pulse().operation_unref(pulse().stream_cork(s->stream, 0, nullptr, nullptr));
            s->corked = false;
        }
        armQuiet();
    }

    void write(std::size_t room)
    {
        if (!m_current || m_waiting)
            return;
        const qint64 left = m_sound.pcm.size() - m_written;
        qint64 n = std::min<qint64>(left, qint64(std::min<std::size_t>(room, std::size_t(1) << 30)));
        n -= n % m_sound.format.bytesPerFrame();
        if (n <= 0)
            return;
        if (pulse().stream_write(m_current->stream, m_sound.pcm.constData() + m_written, std::size_t(n), nullptr, 0,
                            PA_SEEK_RELATIVE)
            == 0)
            m_written += n;
    }

    // The stream is corked again once what is left has had time to play out.
    void armQuiet()
    {
        const pa_usec_t left = pa_usec_t(m_sound.format.durationForBytes(m_sound.pcm.size() - m_written));
        const pa_usec_t wait = pa_usec_t(m_sound.format.durationForBytes(m_sound.pcm.size())) + afterSound;
        const pa_usec_t when = pulse().rtclock_now() + (m_written < m_sound.pcm.size() ? left + afterSound : wait);
        if (m_quiet)
            pulse().context_rttime_restart(m_context, m_quiet, when);
        else
            m_quiet = pulse().context_rttime_new(m_context, when, &PulseOutput::onQuiet, this);
    }

    // Everything given back; the loop's thread stays for the next connection.
    void release()
    {
        if (m_quiet) {
            pulse().threaded_mainloop_get_api(m_loop)->time_free(m_quiet);
            m_quiet = nullptr;
        }
        for (const auto &s : m_streams) {
            pulse().stream_set_state_callback(s->stream, nullptr, nullptr);
            pulse().stream_set_write_callback(s->stream, nullptr, nullptr);
            if (pulse().stream_get_state(s->stream) == PA_STREAM_READY)
                pulse().stream_disconnect(s->stream);
            pulse().stream_unref(s->stream);
        }
        m_streams.clear();
        m_current = nullptr;
        m_waiting = false;
        m_sound = {};
        m_written = 0;
        if (m_context) {
            pulse().context_set_state_callback(m_context, nullptr, nullptr);
            pulse().context_disconnect(m_context);
            pulse().context_unref(m_context);
            m_context = nullptr;
        }
    }

    static void onContext(pa_context *context, void *data)
    {
        auto *self = static_cast<PulseOutput *>(data);
        switch (pulse().context_get_state(context)) {
        case PA_CONTEXT_READY:
            for (const WaveFormat &f : self->m_formats)
                if (!self->find(f))
                    self->open(f);
            if (self->m_waiting && !self->find(self->m_sound.format))
                self->open(self->m_sound.format);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // The server has gone (or never let us in): silence until one answers again.
            self->release();
            self->m_lost();
            break;
        default:
            break;
        }
    }

    static void onStream(pa_stream *stream, void *data)
    {
        auto *s = static_cast<Stream *>(data);
        PulseOutput *self = s->output;
        switch (pulse().stream_get_state(stream)) {
        case PA_STREAM_READY:
            s->ready = true;
            if (self->m_waiting && self->m_sound.format == s->format) {
                self->m_current = s;
                self->begin();
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: {
            // Refused or taken away (its sink removed): opened again when next needed.
            if (self->m_current == s) {
                self->m_current = nullptr;
                self->m_waiting = false;
            }
            pulse().stream_set_state_callback(stream, nullptr, nullptr);
            pulse().stream_set_write_callback(stream, nullptr, nullptr);
            pulse().stream_unref(stream);
            auto &all = self->m_streams;
            all.erase(std::remove_if(all.begin(), all.end(), [s](const auto &p) { return p.get() == s; }), all.end());
            break;
        }
        default:
            break;
        }
    }

    static void onWrite(pa_stream *, std::size_t room, void *data)
    {
        auto *s = static_cast<Stream *>(data);
        if (s->output->m_current == s)
            s->output->write(room);
    }

    static void onQuiet(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data)
    {
        auto *self = static_cast<PulseOutput *>(data);
        if (!self->m_current || self->m_waiting)
            return;
        if (self->m_written < self->m_sound.pcm.size()) {
            self->armQuiet(); // a long sound still being written
            return;
        }
        pulse().operation_unref(pulse().stream_cork(self->m_current->stream, 1, nullptr, nullptr));
        self->m_current->corked = true;
        self->m_current = nullptr;
        self->m_sound = {};
        self->m_written = 0;
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::vector<WaveFormat> m_formats; // a stream for each is opened on connection
    std::vector<std::unique_ptr<Stream>> m_streams;
    Stream *m_current = nullptr; // where the sound now playing goes
    bool m_waiting = false;      // the sound waits for its stream to open
    WaveData m_sound;
    qint64 m_written = 0;
    pa_time_event *m_quiet = nullptr;
    std::function<void()> m_lost; // called on the loop's thread
};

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
    // A stream for each layout the carried sounds use, opened on connection.
    std::vector<WaveFormat> formats;
    auto add = [&formats](const std::optional<WaveData> &w) {
        if (w && std::find(formats.begin(), formats.end(), w->format) == formats.end())
            formats.push_back(w->format);
    };
    for (const auto &w : m_bank)
        add(w);
    add(m_alertWave);
    add(m_cheerWave);
    // A lost connection is tried again from the watch, never at once: a server that takes
    // the connection and drops it must not keep the program busy.
    m_output = std::make_unique<PulseOutput>(std::move(formats), [this] {
        QMetaObject::invokeMethod(&m_serverWatch, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    });
    // A socket knocked on twice a second while no server is there.
    m_serverWatch.setInterval(500);
    connect(&m_serverWatch, &QTimer::timeout, this, &QtSoundService::connectOrWatch);
}

QtSoundService::~QtSoundService()
{
    m_serverWatch.stop();
    // The streams and the connection end here, and the loop's thread with them; nothing of
    // the sound output outlives the service.
    m_output.reset();
}

void QtSoundService::setAlert(std::function<void()> alert)
{
    m_alert = std::move(alert);
}

qint64 QtSoundService::bytesHanded() const
{
    return m_output->bytesHanded();
}

bool QtSoundService::ready() const
{
    return m_output->ready();
}

int QtSoundService::streamsOpen() const
{
    return m_output->streams(false);
}

int QtSoundService::streamsRunning() const
{
    return m_output->streams(true);
}

void QtSoundService::stopCurrent()
{
    m_output->stop();
}

void QtSoundService::connectOrWatch()
{
    if (m_output->connected() || (SoundServer::listening() && m_output->connect())) {
        m_serverWatch.stop();
        return;
    }
    if (!m_serverWatch.isActive())
        m_serverWatch.start();
}

void QtSoundService::start(const WaveData &wave)
{
    // A click knocks at once, not only the watch: the server may have come since its last tick.
    if (!m_output->connected())
        connectOrWatch();
    if (!m_output->connected()) {
        m_output->stop();
        return; // no sound server yet: silence now, sound once one is there
    }
    m_output->play(wave);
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
    // still being made; that click has connected already, and nothing here plays.
    connectOrWatch();
}
