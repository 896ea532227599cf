// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

class QImageReader;

// Pictures are told apart by their first bytes. A reader given the format that way loads only
// that one decoder: left to itself, Qt asks every image plugin about the data first, and loads
// each plugin's library to do so.

// "jpeg", "png", "gif" or "bmp" from the first bytes; empty for anything else.
QByteArray pictureFormatFromMagic(const QByteArray &bytes);
// Sets the reader to the format the bytes name, with no probing of the other plugins; leaves it
// to find the format itself when the bytes name none of the four.
void readerForContent(QImageReader &reader, const QByteArray &bytes);
// A file or carried resource read whole and decoded by its content; null when it cannot be.
QImage readImageFile(const QString &file);
// The size a GIF or PNG says in its first bytes; invalid for other kinds, or when they are cut short.
QSize sizeFromHeader(const QByteArray &bytes);
// The size of the picture in a file or carried resource, from its header alone; invalid when
// it cannot be read.
QSize imageFileSize(const QString &file);
