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
    // Connected, with a stream open for every layout the carried sounds use.
    static bool ready(const QtSoundService &service) { return service.ready(); }
    // Streams open on the server, and those of them uncorked.
    static int streamsOpen(const QtSoundService &service) { return service.streamsOpen(); }
    static int streamsRunning(const QtSoundService &service) { return service.streamsRunning(); }
    // Bytes of the sound now playing that have been handed to the server.
    static qint64 bytesHanded(const QtSoundService &service) { return service.bytesHanded(); }
    // The carried alert sound, decoded.
    static const std::optional<WaveData> &alertSound(const QtSoundService &service) { return service.alertSound(); }
};
