// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "media/media.h"
#include "media/wave.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class PulseOutput;

// One sound at a time for the whole program, played by the sound server itself.
// The service keeps one stream per sample layout on the server, corked while silent: a corked
// stream costs the program no wake-ups, and a sound starts by writing its samples and
// uncorking, which the server answers within a millisecond or two. A new sound flushes the one
// still playing. The connection runs on its own thread and is made after the board's first
// frame (warmUp), or by the first sound asked for before that. The bank is decoded once, so a
// click never waits on decoding.
// Whoever runs the event loop owns the service and ends it before the application object.
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject *parent = nullptr);
    ~QtSoundService() override;

    void playEmbedded(int number) override;
    void playFile(const QString &path) override;
    void playCheer() override;

    // Connects to the sound server and opens the streams, corked, so the first real sound is
    // not late. It plays nothing, so it never cuts a sound off; once connected it does nothing.
    // With no sound server yet, it connects once one answers.
    void warmUp();

private:
    // Tests and benchmarks look inside through SoundServiceProbe (tests/support/probes.h).
    friend class SoundServiceProbe;
    // Replaces the default alert sound.
    void setAlert(std::function<void()> alert);
    // Bytes of the sound now playing that have been handed to the server.
    qint64 bytesHanded() const;
    // Connected, with every stream open and corked or playing.
    bool ready() const;
    // Streams open on the server, and how many of them are uncorked.
    int streamsOpen() const;
    int streamsRunning() const;
    // The carried alert sound, decoded.
    const std::optional<WaveData> &alertSound() const { return m_alertWave; }

    void start(const WaveData &wave);
    void stopCurrent();
    // Starts the connection if a server answers; otherwise knocks again in a while.
    void connectOrWatch();

    std::array<std::optional<WaveData>, 77> m_bank{};
    std::optional<WaveData> m_alertWave;
    std::optional<WaveData> m_cheerWave;
    std::unique_ptr<PulseOutput> m_output;
    QTimer m_serverWatch; // runs only while no sound server answers
    std::function<void()> m_alert;
};

namespace SoundServer {
// Whether a sound server answers where libpulse will look for one. A connection attempt to an
// absent server is cheap, but knocking on the socket first keeps the watch for a server that
// comes later to one system call. An address that cannot be tried cheaply (a TCP server)
// counts as there.
bool listening();
} // namespace SoundServer
