// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/guard.h"
#include "media/media.h"

#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

// Records every sound call as "embedded:13", "file:WAVE\AYI.wav" or "cheer".
class RecordingSound : public SoundService {
public:
    RecordingSound();
    ~RecordingSound() override;
    void playEmbedded(int number) override;
    void playFile(const QString &path) override;
    void playCheer() override;
    QStringList calls;
    // Runs inside each call, e.g. to look at a loudspeaker at the moment the sound starts.
    std::function<void()> onPlay;
};

// Records the targets handed to it. The 5 s gate between two opens of one target starts afresh
// with each recorder, so one test's clicks do not hold back the next one's.
class RecordingOpener : public ExternalOpener {
public:
    RecordingOpener();
    ~RecordingOpener() override;
    void open(const QUrl &target) override { targets.push_back(target); }
    std::vector<QUrl> targets;
};

// Records error reports instead of showing a modal box: failures in reasons and captions, the
// missing-sheet notices in notices and noticeCaptions. sink() goes into the services of the
// windows under test; while the recorder lives it is also the guard's sink, which catches
// failures for the whole process, and the one before comes back when it goes.
class RecordingErrors {
public:
    RecordingErrors();
    ~RecordingErrors();
    RecordingErrors(const RecordingErrors &) = delete;
    RecordingErrors &operator=(const RecordingErrors &) = delete;
    ErrorReport::Sink sink();
    QStringList reasons;
    QStringList captions;
    QStringList notices;
    QStringList noticeCaptions;
    // Runs inside each notice, e.g. to look at the pane at the moment the box would come up.
    std::function<void()> onNotice;
    // A shared log that other recorders may write to, so tests can check the order of events.
    QStringList *log = nullptr;

private:
    void record(ErrorReport::Kind kind, const QString &caption, const QString &text);
    ErrorReport::Sink m_previous;
};
