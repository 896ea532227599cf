// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/asset_paths.h"
#include "content/failure.h"

#include <QString>
#include <QImage>
#include <QUrl>

// A picture that could not be opened or decoded; the reason names the file.
class PictureError : public HandlerFailure {
public:
    using HandlerFailure::HandlerFailure;
};

// Reads the file whole, closes it and decodes it by its content. Throws PictureError, so a
// caller that sets a picture box with the result leaves the box as it was.
QImage LoadPictureFile(const QString &path, const AssetRoots &roots);
// Starts reading and decoding a picture file on a pool thread, for a creation step that loads it
// later: LoadPictureFile of the same path then takes the result, or throws its failure, in the
// step that asked for it. Where the path leads elsewhere by then, the file is read anew.
void ReadPictureAhead(const QString &path, const AssetRoots &roots);
// Decodes picture bytes by their content; throws PictureError naming path.
QImage decodePicture(const QByteArray &bytes, const QString &path);
// A table path resolved once: where it leads, and whether a file is there (a folder is none).
struct AssetFile {
    QString tablePath;
    QString realPath;
    bool present = false;
};
AssetFile findAsset(const QString &tablePath, const AssetRoots &roots);
// The sound output, replaceable by a recording fake in tests. Each call starts its sound and
// returns at once; a new sound cuts off the one still playing.
//  playEmbedded: bank entry 1..76.
//  playFile: a sound file ("WAVE\AYI.wav"); a missing or unreadable one gives the default alert.
//  playCheer: the carried cheer for a letter traced to its end.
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

// Hands the target to the opener, at most once every 5 s for the same target; reports nothing.
void OpenExternal(const QUrl &target, ExternalOpener &opener);

// Sounds that go nowhere, for a window made with no sound output.
SoundService &silentSound();
// The desktop's own handler for web and mail addresses.
ExternalOpener &desktopOpener();
