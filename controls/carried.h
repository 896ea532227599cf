// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Carried pictures come at their designed size and, for screens of a device pixel ratio above 1,
// also at double size beside it ("face0.png" and "face0@2x.png"). readCarried gives the double
// one there, marked with its pixel ratio, so it paints in the designed size but sharp.
QString doubleSizeName(const QString &resource);
QImage readCarried(const QString &resource);
// The file readCarried reads, and the pixel ratio it gives the picture. Asks the screens, so it
// belongs to the user-interface thread; the file may then be decoded anywhere.
QString carriedFile(const QString &resource, qreal *ratio);
// The size a picture takes on screen, whatever its pixel ratio.
QSize designedSize(const QImage &picture);
