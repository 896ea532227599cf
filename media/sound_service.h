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
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject *parent = nullptr);
    ~QtSoundService() override;

    void playEmbedded(int number) override;
    void playFile(const QString &path) override;

    // Opens the output once with a moment of silence so the first real sound is not late.
    void warmUp();

private:
    // Tests and benchmarks look inside through SoundServiceProbe (tests/support/probes.h).
    friend class SoundServiceProbe;
    // Replaces the default alert sound.
    void setAlert(std::function<void()> alert);
    // The sink of the sound now playing, if any.
    QAudioSink *currentSink() const { return m_sink; }

    void start(const WaveData &wave);
    void stopCurrent();

    std::array<std::optional<WaveData>, 77> m_bank{};
    QPointer<QAudioSink> m_sink;
    QPointer<QBuffer> m_buffer;
    std::function<void()> m_alert;
};
