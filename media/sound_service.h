#pragma once
#include "media/media.h"
#include "media/wave.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include <QAudioSink>
#include <QBuffer>

// One sound at a time for the whole program. Each sound gets its own audio sink over the decoded
// samples; a sink is left to drain when its data runs out and is stopped only to cut it off,
// so short sounds play whole. The bank is decoded once, so a click never waits on decoding.
// Whoever runs the event loop owns the service and ends it before the application object:
// its destructor stops and deletes every sink it made.
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject *parent = nullptr);
    ~QtSoundService() override;

    void playEmbedded(int number) override;
    void playFile(const QString &path) override;

    // Opens the output once with a moment of silence so the first real sound is not late.
    void warmUp();
    // Replaces the default alert (the carried alert sound); tests record it.
    void setAlert(std::function<void()> alert);
    // The sink of the sound now playing, if any (tests and benchmarks).
    QAudioSink *currentSink() const { return m_sink; }
    // The carried alert sound, decoded.
    const std::optional<WaveData> &alertSound() const { return m_alertWave; }

private:
    void start(const WaveData &wave);
    void stopCurrent();
    bool outputReachable();

    std::array<std::optional<WaveData>, 77> m_bank{};
    std::optional<WaveData> m_alertWave;
    QPointer<QAudioSink> m_sink;
    QPointer<QBuffer> m_buffer;
    std::function<void()> m_alert;
};

namespace SoundServer {
// Whether a sound server answers where the sound output will look for one. Qt's PulseAudio
// engine gives up for the rest of the run when it finds no server the first time, so it is
// not woken before one is there. An address that cannot be tried cheaply (a TCP server)
// counts as there.
bool listening();
} // namespace SoundServer
