// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/failure.h"

#include <QString>
#include <QImage>
#include <QUrl>

// A picture that could not be opened or decoded; the reason names the file.
class PictureError : public HandlerFailure {
public:
    using HandlerFailure::HandlerFailure;
};

// Starts bank entry 1..76 and returns at once; a new sound cuts off the one still playing.
void PlayEmbeddedSound(int number);
// Starts the carried cheer for a letter traced to its end; cuts off what plays, as any sound.
void PlayCheer();
// Starts a sound file ("WAVE\AYI.wav"); a missing or unreadable one gives the default alert sound.
void PlaySoundFile(const QString &path);
// Reads the file whole, closes it and decodes it by its content. Throws PictureError, so a
// caller that sets a picture box with the result leaves the box as it was.
QImage LoadPictureFile(const QString &path);
// Starts reading and decoding a picture file on a pool thread, for a creation step that loads it
// later: LoadPictureFile of the same path then takes the result, or throws its failure, in the
// step that asked for it. Where the path leads elsewhere by then, the file is read anew.
void ReadPictureAhead(const QString &path);
// Decodes picture bytes by their content; throws PictureError naming path.
QImage decodePicture(const QByteArray &bytes, const QString &path);
// A table path resolved once: where it leads, and whether a file is there (a folder is none).
struct AssetFile {
    QString tablePath;
    QString realPath;
    bool present = false;
};
AssetFile findAsset(const QString &tablePath);
// Hands the target to the desktop, at most once every 5 s for the same target; reports nothing.
void OpenExternal(const QUrl &target);

// The sound output, replaceable by a recording fake in tests.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playEmbedded(int number) = 0;
    virtual void playFile(const QString &path) = 0;
    virtual void playCheer() {}
};

class ExternalOpener {
public:
    virtual ~ExternalOpener() = default;
    virtual void open(const QUrl &target) = 0;
};

// Both return the previous one. The program installs its real sound output while it runs;
// with none installed sounds go nowhere. nullptr restores the desktop opener.
SoundService *setSoundService(SoundService *service);
ExternalOpener *setExternalOpener(ExternalOpener *opener);
SoundService *soundService();
