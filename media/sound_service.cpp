#include "media/sound_service.h"
#include "content/asset_paths.h"
#include "content/sound_bank.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QResource>

QtSoundService::QtSoundService(QObject *parent) : QObject(parent), m_alert([] { QApplication::beep(); })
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
}

QtSoundService::~QtSoundService()
{
    stopCurrent();
}

void QtSoundService::setAlert(std::function<void()> alert)
{
    m_alert = std::move(alert);
}

void QtSoundService::stopCurrent()
{
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
    }
    if (m_buffer)
        m_buffer->deleteLater();
    m_sink = nullptr;
    m_buffer = nullptr;
}

void QtSoundService::start(const WaveData &wave)
{
    stopCurrent();
    // Asked each time, so a sound server that has come back is found again.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound server: the program goes on in silence
    auto *sink = new QAudioSink(device, wave.format, this);
    auto *buffer = new QBuffer(this);
    buffer->setData(wave.pcm);
    buffer->open(QIODevice::ReadOnly);
    m_sink = sink;
    m_buffer = buffer;
    sink->start(buffer);
}

void QtSoundService::playEmbedded(int number)
{
    if (!SoundBank::contains(number) || !m_bank[std::size_t(number)])
        return;
    start(*m_bank[std::size_t(number)]);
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
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    WaveData silence;
    silence.format.setSampleRate(44100);
    silence.format.setChannelCount(1);
    silence.format.setSampleFormat(QAudioFormat::Int16);
    silence.pcm = QByteArray(44100 / 50 * 2, '\0'); // 20 ms
    start(silence);
}
