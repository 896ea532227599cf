// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recorders.h"

RecordingSound::RecordingSound() { m_seam.sound(this); }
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

RecordingOpener::RecordingOpener() { m_seam.opener(this); }
RecordingOpener::~RecordingOpener() = default;

RecordingErrors::RecordingErrors()
{
    m_seam.errors([this](ErrorReport::Kind kind, const QString &caption, const QString &text) {
          if (kind != ErrorReport::Kind::Failure) {
              noticeCaptions << caption;
              notices << text;
              if (onNotice)
                  onNotice();
              return;
          }
          captions << caption;
          reasons << text;
          if (log)
              *log << QStringLiteral("error:") + text;
    });
}

RecordingErrors::~RecordingErrors() = default;
