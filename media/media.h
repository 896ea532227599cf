#pragma once
#include "controls/guard.h"
#include <QString>
#include <QImage>
#include <QUrl>

class PictureBox;
class DocumentPane;

// A picture that could not be opened or decoded; the reason names the file.
class PictureError : public HandlerFailure {
public:
    using HandlerFailure::HandlerFailure;
};

// Starts bank entry 1..76 and returns at once; a new sound cuts off the one still playing.
void PlayEmbeddedSound(int number);
// Starts a sound file ("WAVE\AYI.wav"); a missing or unreadable one gives the default alert sound.
void PlaySoundFile(const QString &path);
// Reads the file whole, closes it, decodes it by its content and replaces the box's picture,
// keeping the box's display settings. Throws PictureError; the box then keeps its picture.
void LoadPictureFile(const QString &path, PictureBox *box);
// Starts reading and decoding a picture file on a pool thread, for a creation step that loads it
// later: LoadPictureFile of the same path then takes the result, or throws its failure, in the
// step that asked for it. Where the path leads elsewhere by then, the file is read anew.
void ReadPictureAhead(const QString &path);
// Decodes picture bytes by their content; throws PictureError naming path.
QImage DecodePicture(const QByteArray &bytes, const QString &path);
// Shows the PDF inside the pane; a missing one shows the pane's not-found page. Reports nothing.
void ShowDocument(DocumentPane *pane, const QString &path);
// True for a file, false for a folder or nothing.
bool IsFilePresent(const QString &path);
// Hands the target to the desktop; reports nothing.
void OpenExternal(const QUrl &target);

// The sound output, replaceable by a recording fake in tests.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playEmbedded(int number) = 0;
    virtual void playFile(const QString &path) = 0;
};

class ExternalOpener {
public:
    virtual ~ExternalOpener() = default;
    virtual void open(const QUrl &target) = 0;
};

// Both return the previous one; nullptr restores the real service.
SoundService *setSoundService(SoundService *service);
ExternalOpener *setExternalOpener(ExternalOpener *opener);
SoundService *soundService();
