#include "tests/support/recorders.h"

RecordingSound::RecordingSound() : m_previous(setSoundService(this)) {}
RecordingSound::~RecordingSound() { setSoundService(m_previous); }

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

RecordingOpener::RecordingOpener() : m_previous(setExternalOpener(this)) {}
RecordingOpener::~RecordingOpener() { setExternalOpener(m_previous); }

RecordingErrors::RecordingErrors()
    : m_previous(ErrorReport::setSink([this](ErrorReport::Kind kind, const QString &caption, const QString &text) {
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
      }))
{
}

RecordingErrors::~RecordingErrors() { ErrorReport::setSink(m_previous); }
