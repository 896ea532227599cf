#include "controls/carried.h"

#include <QFile>
#include <QGuiApplication>

QString doubleSizeName(const QString &resource)
{
    const int dot = resource.lastIndexOf(QLatin1Char('.'));
    const int slash = resource.lastIndexOf(QLatin1Char('/'));
    const QString stem = dot > slash ? resource.left(dot) : resource;
    return stem + QStringLiteral("@2x.png");
}

QImage readCarried(const QString &resource)
{
    // The highest ratio of all screens: a window may move to the sharper one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString twice = doubleSizeName(resource);
        if (QFile::exists(twice)) {
            QImage picture(twice);
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    return QImage(resource);
}

QSize designedSize(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}
