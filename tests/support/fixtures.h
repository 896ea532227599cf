// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "tests/support/seam.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A throw-away program folder: work dir with WAVE/ IMAGE/ and a drive root with Qarvel20/PDF/.
// The resolver is pointed at it while the fixture lives.
class AssetFixture {
public:
    AssetFixture();
    ~AssetFixture();
    QString workDir() const;
    QString driveRoot() const;
    // Writes a picture of one solid colour (format by extension: jpg, png, gif via png bytes, bmp).
    QString writePicture(const QString &relative, QColor color, QSize size = QSize(40, 30), const char *format = nullptr);
    QString writeBytes(const QString &relative, const QByteArray &bytes, bool underDriveRoot = false);
    // Copies a file from the real program folder (dist/Qarvel20) into the fixture.
    QString copyFromDist(const QString &relative, bool underDriveRoot = false);
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
    TestSeam m_seam;
};

// The tests write the expected colours as the designer's tables do, 0x00BBGGRR in decimal, so that
// they check the names in the code rather than restate them.
inline bool operator==(BgrColor c, int bbggrr) { return bbggrr >= 0 && c.value() == quint32(bbggrr); }
inline char *toString(const BgrColor &c) { return qstrdup(QByteArray::number(c.value())); }
