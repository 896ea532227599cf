// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "media/sound_service.h"

#include <functional>
#include <utility>

// What tests and benchmarks may see and change inside the sound service, and nothing the program
// itself could reach.
class SoundServiceProbe {
public:
    // Records the default alert sound instead of playing it.
    static void setAlert(QtSoundService &service, std::function<void()> alert) { service.setAlert(std::move(alert)); }
    // The audio sink of the sound now playing, if any.
    static QAudioSink *currentSink(const QtSoundService &service) { return service.currentSink(); }
    // Bytes of the sound now playing that have been handed to the server.
    static qint64 bytesHanded(const QtSoundService &service) { return service.bytesHanded(); }
    // The carried alert sound, decoded.
    static const std::optional<WaveData> &alertSound(const QtSoundService &service) { return service.alertSound(); }
};
