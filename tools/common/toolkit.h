// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every generator needs: stopping with a reason, the fonts, and writing pictures in the
// formats the program reads. Every writer checks what it wrote and stops the generator when a
// file cannot be written, so a half-made set of pictures never looks finished.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <initializer_list>

namespace gen {

// Prints "<generator>: <what>" and ends the generator with exit code 1.
[[noreturn]] void fail(const QString &what);
void require(bool ok, const QString &what);

// A font at a pixel height, antialiased. Stops when the family is not installed, since Qt would
// quietly draw with another one.
QFont font(const QString &family, qreal pixels, bool bold = false, bool italic = false);
void requireFonts(std::initializer_list<const char *> families);

// The largest pixel size, up to the font's own, at which `text` fits into `width` (8 at least).
QFont fitted(const QString &text, QFont f, qreal width);

// The colour a share `t` of the way from `a` to `b`.
QColor mix(const QColor &a, const QColor &b, qreal t);

QImage transparentImage(int width, int height);

// The formats the program reads. Folders are made as needed.
void savePng(const QImage &img, const QString &path);    // 8-bit RGBA
void savePngRgb(const QImage &img, const QString &path); // 8-bit RGB, no alpha
void saveJpeg(const QImage &img, const QString &path, int quality); // progressive
void saveBmp24(const QImage &img, const QString &path);
// A single-frame GIF89a without comments: transparent parts on white, at most 255 colours
// (made by ImageMagick, since Qt has no GIF writer).
void saveGif(const QImage &img, const QString &path);

// Pictures that the program draws at a device pixel ratio of 2 are carried twice: "name.png"
// at the designed size and "name@2x.png" at double size, as Qt's image loaders look for them.
QString doubleSizePath(const QString &path);

} // namespace gen
