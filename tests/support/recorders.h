// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/guard.h"
#include "media/media.h"
#include "tests/support/seam.h"

#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

// Records every sound call as "embedded:13", "file:WAVE\AYI.wav" or "cheer"; installs itself while alive.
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

private:
    TestSeam m_seam;
};

class RecordingOpener : public ExternalOpener {
public:
    RecordingOpener();
    ~RecordingOpener() override;
    void open(const QUrl &target) override { targets.push_back(target); }
    std::vector<QUrl> targets;

private:
    TestSeam m_seam;
};

// Records error reports instead of showing a modal box: failures in reasons and captions, the
// missing-sheet notices in notices and noticeCaptions.
class RecordingErrors {
public:
    RecordingErrors();
    ~RecordingErrors();
    QStringList reasons;
    QStringList captions;
    QStringList notices;
    QStringList noticeCaptions;
    // Runs inside each notice, e.g. to look at the pane at the moment the box would come up.
    std::function<void()> onNotice;
    // A shared log that other recorders may write to, so tests can check the order of events.
    QStringList *log = nullptr;

private:
    TestSeam m_seam;
};
