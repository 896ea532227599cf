// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/media.h"
#include "content/asset_paths.h"
#include "content/picture_format.h"
#include "media/sound_service.h"
#include "media/opener.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>
#include <future>
#include <map>
#include <memory>

namespace {

class SilentSound : public SoundService {
public:
    void playEmbedded(int) override {}
    void playFile(const QString &) override {}
};

class DesktopOpener : public ExternalOpener {
public:
    void open(const QUrl &target) override { QDesktopServices::openUrl(target); }
};

// The last bytes of a JPEG are its end-of-image marker and of a GIF its trailer; a few
// padding bytes after them are tolerated.
bool endsWhole(const QByteArray &bytes, const QByteArray &format)
{
    const bool jpeg = format == "jpeg" || format == "jpg";
    const bool gif = format == "gif";
    if (!jpeg && !gif)
        return true;
    if (jpeg) {
        // Editors may append a trailer after the end marker; what counts is that the marker
        // comes after the start of the image data.
        const qsizetype scan = bytes.indexOf("\xFF\xDA");
        const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
        return scan >= 0 && end > scan;
    }
    qsizetype end = bytes.size();
    const qsizetype limit = qMax<qsizetype>(0, end - 64);
    while (end > limit && (bytes.at(end - 1) == '\0' || bytes.at(end - 1) == '\n' || bytes.at(end - 1) == '\r'))
        --end;
    return end >= 1 && bytes.at(end - 1) == 0x3B;
}

struct ReadAhead {
    QString real;
    std::shared_future<QImage> image;
};

// Touched on the user-interface thread only; the pool thread sees just its own task.
std::map<QString, ReadAhead> &readsAhead()
{
    static std::map<QString, ReadAhead> reads;
    return reads;
}

} // namespace

SoundService &silentSound()
{
    static SilentSound silent;
    return silent;
}

ExternalOpener &desktopOpener()
{
    static DesktopOpener desktop;
    return desktop;
}

namespace {

// What went wrong with a picture, as the error box tells a parent: Azerbaijani, then English.
struct PictureProblem {
    const char *az; // UTF-8
    const char *en;
    bool found;     // something lies at the path on disk
};
constexpr PictureProblem kNotFound{"Şəkil faylı tapılmadı.", "The picture file was not found.", false};
constexpr PictureProblem kFolder{"Bu ad fayl deyil, qovluqdur.", "This name is a folder, not a file.", true};
constexpr PictureProblem kNotPlain{"Bu ad adi fayl deyil.", "This name is not a regular file.", true};
constexpr PictureProblem kUnopened{"Şəkil faylı açılmadı.", "The picture file could not be opened.", true};
constexpr PictureProblem kDamaged{"Şəkil faylı zədələnib, oxunmur.", "The picture file is damaged and cannot be read.", true};
constexpr PictureProblem kCutShort{"Şəkil faylı yarımçıqdır, sonu yoxdur.", "The picture file is cut short.", true};

// Names the file as the program asks for it and, where known, the place on disk it was looked
// for; detail is the decoder's or the system's own (English) words.
[[noreturn]] void throwPicture(const PictureProblem &problem, const QString &path, const QString &real,
                               const QString &detail = QString())
{
    QString az = QString::fromUtf8(problem.az) + QStringLiteral("\nFayl: ") + path;
    QString en = QString::fromUtf8(problem.en) + QStringLiteral("\nFile: ") + path;
    if (!real.isEmpty()) {
        const QString where = QDir::toNativeSeparators(real);
        az += (problem.found ? QStringLiteral("\nDiskdəki yeri: ") : QStringLiteral("\nAxtarılan yer: ")) + where;
        en += (problem.found ? QStringLiteral("\nOn disk at: ") : QStringLiteral("\nLooked for at: ")) + where;
    }
    if (!detail.isEmpty())
        en += QStringLiteral("\n(") + detail + QLatin1Char(')');
    throw PictureError(az + QStringLiteral("\n\n") + en);
}

QImage decode(const QByteArray &bytes, const QString &path, const QString &real)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format is taken from the content: from the magic bytes where they name one, which
    // loads only that decoder, otherwise by the reader's probing of every plugin.
    QImageReader reader(&buffer);
    readerForContent(reader, bytes);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        throwPicture(kDamaged, path, real, reader.errorString());
    // JPEG and GIF decoders hand back a cut file's upper part padded with grey; a child should
    // not see half a picture, so a stream without its end marker counts as damaged.
    if (!endsWhole(bytes, format))
        throwPicture(kCutShort, path, real);
    return image;
}

} // namespace

QImage decodePicture(const QByteArray &bytes, const QString &path)
{
    return decode(bytes, path, QString());
}

namespace {

// Opens, reads whole, closes and decodes; throws PictureError naming path and where it was looked for.
QImage readPicture(const QString &path, const QString &real)
{
    QByteArray bytes;
    {
        QFile file(real);
        const QFileInfo info(real);
        // Only plain files are opened: a folder has nothing to show, and a pipe or device
        // left in the folder would block the window on open.
        if (real.isEmpty() || !info.exists())
            throwPicture(kNotFound, path, real.isEmpty() ? QDir::currentPath() : real);
        if (info.isDir())
            throwPicture(kFolder, path, real);
        if (!info.isFile())
            throwPicture(kNotPlain, path, real);
        if (!file.open(QIODevice::ReadOnly))
            throwPicture(kUnopened, path, real, file.errorString());
        bytes = file.readAll();
    } // closed before decoding
    return decode(bytes, path, real);
}

} // namespace

void ReadPictureAhead(const QString &path, const AssetRoots &roots)
{
    const QString real = AssetResolver::resolve(path, roots);
    auto task = std::make_shared<std::packaged_task<QImage()>>([path, real] { return readPicture(path, real); });
    readsAhead()[path] = ReadAhead{real, task->get_future().share()};
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QImage LoadPictureFile(const QString &path, const AssetRoots &roots)
{
    const QString real = AssetResolver::resolve(path, roots);
    std::shared_future<QImage> ahead;
    if (auto it = readsAhead().find(path); it != readsAhead().end()) {
        if (it->second.real == real)
            ahead = it->second.image;
        readsAhead().erase(it);
    }
    return ahead.valid() ? ahead.get() : readPicture(path, real);
}

AssetFile findAsset(const QString &tablePath, const AssetRoots &roots)
{
    const QString real = AssetResolver::resolve(tablePath, roots);
    return {tablePath, real, !real.isEmpty() && QFileInfo(real).isFile()};
}

void OpenExternal(const QUrl &target, ExternalOpener &opener)
{
    if (!admitLink(target))
        return; // handed on a moment ago: the desktop is already opening it
    opener.open(target);
}
