// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recorders.h"
#include "media/opener.h"

// Replacements for the sound output, the link opener and the error sink that write down each call
// in the order it came. The callbacks run after the call is recorded, so a callback already finds
// its own entry in the list.
RecordingSound::RecordingSound() = default;
RecordingSound::~RecordingSound() = default;

void RecordingSound::playEmbedded(int number)
{
    calls << QStringLiteral("embedded:%1").arg(number);
    if (onPlay)
        onPlay();
}

void RecordingSound::playFile(const QString &path)
{
    calls << QStringLiteral("file:") + path;
    if (onPlay)
        onPlay();
}

void RecordingSound::playCheer()
{
    calls << QStringLiteral("cheer");
    if (onPlay)
        onPlay();
}

RecordingOpener::RecordingOpener() { clearLinkGate(); }
RecordingOpener::~RecordingOpener() = default;

RecordingErrors::RecordingErrors() : m_previous(ErrorReport::setSink(sink())) {}

RecordingErrors::~RecordingErrors() { ErrorReport::setSink(std::move(m_previous)); }

ErrorReport::Sink RecordingErrors::sink()
{
    // The function holds this recorder's address, so whatever keeps it must let go before the
    // recorder is deleted.
    return [this](ErrorReport::Kind kind, const QString &caption, const QString &text) { record(kind, caption, text); };
}

void RecordingErrors::record(ErrorReport::Kind kind, const QString &caption, const QString &text)
{
    if (kind != ErrorReport::Kind::Failure) {
        noticeCaptions << caption;
        notices << text;
        if (onNotice)
            onNotice();
        // A notice ends here: it reaches neither the failure lists nor the shared log.
        return;
    }
    captions << caption;
    reasons << text;
    if (log)
        *log << QStringLiteral("error:") + text;
}
