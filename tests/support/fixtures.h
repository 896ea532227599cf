// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "content/asset_paths.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A throw-away program folder: work dir with WAVE/ IMAGE/ and a drive root with Qarvel20/PDF/.
// roots() goes into the services of the windows under test.
class AssetFixture {
public:
    AssetFixture();
    ~AssetFixture();
    QString workDir() const;
    QString driveRoot() const;
    AssetRoots roots() const { return AssetRoots::at(workDir(), driveRoot()); }
    // Writes a picture of one solid colour (format by extension: jpg, png, gif via png bytes, bmp).
    QString writePicture(const QString &relative, QColor color, QSize size = QSize(40, 30), const char *format = nullptr);
    QString writeBytes(const QString &relative, const QByteArray &bytes, bool underDriveRoot = false);
    // Copies a file from the real program folder (dist/Qarvel20) into the fixture.
    QString copyFromDist(const QString &relative, bool underDriveRoot = false);
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
};

// The real sound output finds its sound files under the process's roots: these, while it lives.
class ProcessRoots {
public:
    explicit ProcessRoots(const AssetRoots &roots) : m_previous(AssetResolver::processRoots())
    {
        AssetResolver::setRoots(roots);
    }
    ~ProcessRoots() { AssetResolver::setRoots(m_previous); }
    ProcessRoots(const ProcessRoots &) = delete;
    ProcessRoots &operator=(const ProcessRoots &) = delete;

private:
    AssetRoots m_previous;
};

// The tests write the expected colours as the designer's tables do, 0x00BBGGRR in decimal, so that
// they check the names in the code rather than restate them.
inline bool operator==(BgrColor c, int bbggrr) { return bbggrr >= 0 && c.value() == quint32(bbggrr); }
inline char *toString(const BgrColor &c) { return qstrdup(QByteArray::number(c.value())); }
