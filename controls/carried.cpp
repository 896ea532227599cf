// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/carried.h"
#include "content/picture_format.h"

#include <QFile>
#include <QGuiApplication>

QString doubleSizeName(const QString &resource)
{
    const int dot = resource.lastIndexOf(QLatin1Char('.'));
    const int slash = resource.lastIndexOf(QLatin1Char('/'));
    const QString stem = dot > slash ? resource.left(dot) : resource;
    return stem + QStringLiteral("@2x.png");
}

QString carriedFile(const QString &resource, qreal *ratio)
{
    *ratio = 1.0;
    // The highest ratio of all screens: a window may move to the sharper one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString twice = doubleSizeName(resource);
        if (QFile::exists(twice)) {
            *ratio = 2.0;
            return twice;
        }
    }
    return resource;
}

QImage readCarried(const QString &resource)
{
    qreal ratio = 1.0;
    QImage picture = readImageFile(carriedFile(resource, &ratio));
    if (picture.isNull() && ratio > 1.0)
        return readImageFile(resource); // a damaged double picture: the designed one still shows
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QSize designedSize(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}
