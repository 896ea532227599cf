#pragma once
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
};
