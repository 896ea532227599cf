// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "media/media.h"
#include "media/wave.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include <QAudioSink>
#include <QTimer>

// One sound at a time for the whole program. Each sound gets its own audio sink, and the decoded
// samples are written to it as soon as its stream is open, so the first block reaches the server
// without waiting for a feed tick; a sink is left to drain when its data runs out and is stopped
// only to cut it off, so short sounds play whole. The bank is decoded once, so a click never
// waits on decoding.
// Whoever runs the event loop owns the service and ends it before the application object:
// its destructor stops and deletes every sink it made.
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject *parent = nullptr);
    ~QtSoundService() override;

    void playEmbedded(int number) override;
    void playFile(const QString &path) override;
    void playCheer() override;

    // Opens the output once with a moment of silence so the first real sound is not late. It
    // never replaces a sound: one asked for earlier has opened the output itself. With no sound
    // server yet, the output is opened this way once one answers.
    void warmUp();

private:
    // Tests and benchmarks look inside through SoundServiceProbe (tests/support/probes.h).
    friend class SoundServiceProbe;
    // Replaces the default alert sound.
    void setAlert(std::function<void()> alert);
    // The sink of the sound now playing, if any.
    QAudioSink *currentSink() const { return m_sink; }
    // Bytes of the sound now playing that have been handed to the server.
    qint64 bytesHanded() const { return m_sink ? m_written : 0; }
    // The carried alert sound, decoded.
    const std::optional<WaveData> &alertSound() const { return m_alertWave; }

    void start(const WaveData &wave);
    void feed(qint64 room);
    void stopCurrent();
    bool outputReachable();

    std::array<std::optional<WaveData>, 77> m_bank{};
    std::optional<WaveData> m_alertWave;
    std::optional<WaveData> m_cheerWave;
    QPointer<QAudioSink> m_sink;
    QPointer<QIODevice> m_stream; // the sink's own writing end, gone when the sink stops
    QByteArray m_pcm;             // what is being written to it
    qint64 m_written = 0;
    QTimer m_feeder;              // runs only while a long sound is still being written
    QTimer m_serverWatch;         // runs only while no sound server has answered yet
    bool m_opened = false;        // a sink has been started: the output is open
    std::function<void()> m_alert;
};

namespace SoundServer {
// Whether a sound server answers where the sound output will look for one. Qt's PulseAudio
// engine gives up for the rest of the run when it finds no server the first time, so it is
// not woken before one is there. An address that cannot be tried cheaply (a TCP server)
// counts as there.
bool listening();
} // namespace SoundServer
