// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fixtures.h"
#include "content/asset_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

// Builds a program folder inside a temporary directory and fills it with the files a test asks
// for. Solid pictures and copies from the source tree both end in writeBytes(), which makes the
// parent folders, replaces an older file of that name and returns the full path. The directory is
// deleted with the object, so the returned paths are good only while it lives.
AssetFixture::AssetFixture()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("root/Qarvel20/PDF"));
    QDir(m_dir.path()).mkpath(QStringLiteral("root/Qarvel20/WAVE"));
    QDir(m_dir.path()).mkpath(QStringLiteral("root/Qarvel20/IMAGE"));
}

AssetFixture::~AssetFixture() = default;

QString AssetFixture::workDir() const { return m_dir.path() + QStringLiteral("/root/Qarvel20"); }
QString AssetFixture::driveRoot() const { return m_dir.path() + QStringLiteral("/root"); }

QString AssetFixture::sourceDir()
{
    // Without the variable the path is the current directory, so the test must then run from the
    // top of the source tree.
    const QByteArray env = qgetenv("QARVEL_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(env);
}

QString AssetFixture::writeBytes(const QString &relative, const QByteArray &bytes, bool underDriveRoot)
{
    const QString path = (underDriveRoot ? driveRoot() : workDir()) + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

QString AssetFixture::writePicture(const QString &relative, QColor color, QSize size, const char *format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The format argument wins over the suffix. Without one, "IMAGE/YAY.JPG" gives "jpg", which
    // the next step turns into "jpeg"; the name on disk keeps its own suffix.
    QByteArray fmt = format ? QByteArray(format) : QFileInfo(relative).suffix().toLower().toLatin1();
    if (fmt == "jpg")
        fmt = "jpeg";
    if (!QImageWriter::supportedImageFormats().contains(fmt))
        fmt = "png"; // gif: Qt has no writer; the loader decides by content anyway
    img.save(&buf, fmt.constData());
    return writeBytes(relative, bytes);
}

QString AssetFixture::copyFromDist(const QString &relative, bool underDriveRoot)
{
    QFile f(sourceDir() + QStringLiteral("/dist/Qarvel20/") + relative);
    f.open(QIODevice::ReadOnly);
    return writeBytes(relative, f.readAll(), underDriveRoot);
}
