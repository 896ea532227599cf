#include "media/media.h"
#include "content/asset_paths.h"
#include "controls/document_pane.h"
#include "controls/picture_box.h"
#include "media/sound_service.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>
#include <future>
#include <map>
#include <memory>

namespace {

SoundService *&currentSound()
{
    static SoundService *s = nullptr;
    return s;
}

SoundService *realSound()
{
    static QtSoundService *real = new QtSoundService(); // lives until the program ends
    return real;
}

class DesktopOpener : public ExternalOpener {
public:
    void open(const QUrl &target) override { QDesktopServices::openUrl(target); }
};

ExternalOpener *&currentOpener()
{
    static ExternalOpener *o = nullptr;
    return o;
}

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

// The format named by the file's first bytes, for the four kinds the program reads; empty for
// anything else, which the reader then works out by asking every image plugin.
QByteArray formatFromMagic(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    return {};
}

// Opens, reads whole, closes and decodes; throws PictureError naming path.
QImage readPicture(const QString &path, const QString &real)
{
    QByteArray bytes;
    {
        QFile file(real);
        const QFileInfo info(real);
        // Only plain files are opened: a folder has nothing to show, and a pipe or device
        // left in the folder would block the window on open.
        QString why;
        if (real.isEmpty() || !info.exists())
            why = QStringLiteral("File not found.");
        else if (info.isDir())
            why = QStringLiteral("It is a folder.");
        else if (!info.isFile())
            why = QStringLiteral("It is not a file.");
        else if (!file.open(QIODevice::ReadOnly))
            why = file.errorString();
        if (!why.isEmpty())
            throw PictureError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, why));
        bytes = file.readAll();
    } // closed before decoding
    return DecodePicture(bytes, path);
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

SoundService *setSoundService(SoundService *service)
{
    SoundService *old = currentSound();
    currentSound() = service;
    return old;
}

SoundService *soundService()
{
    return currentSound() ? currentSound() : realSound();
}

ExternalOpener *setExternalOpener(ExternalOpener *opener)
{
    ExternalOpener *old = currentOpener();
    currentOpener() = opener;
    return old;
}

void PlayEmbeddedSound(int number)
{
    soundService()->playEmbedded(number);
}

void PlaySoundFile(const QString &path)
{
    soundService()->playFile(path);
}

QImage DecodePicture(const QByteArray &bytes, const QString &path)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format is taken from the content: from the magic bytes where they name one, which
    // loads only that decoder, otherwise by the reader's probing of every plugin.
    const QByteArray magic = formatFromMagic(bytes);
    QImageReader reader(&buffer, magic);
    reader.setDecideFormatFromContent(magic.isEmpty());
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QStringLiteral("Cannot read the picture \"%1\": %2")
                               .arg(path, reader.errorString()));
    // JPEG and GIF decoders hand back a cut file's upper part padded with grey; a child should
    // not see half a picture, so a stream without its end marker counts as damaged.
    if (!endsWhole(bytes, format))
        throw PictureError(QStringLiteral("Cannot read the picture \"%1\": the file is cut short").arg(path));
    return image;
}

void ReadPictureAhead(const QString &path)
{
    const QString real = AssetResolver::resolve(path);
    auto task = std::make_shared<std::packaged_task<QImage()>>([path, real] { return readPicture(path, real); });
    readsAhead()[path] = ReadAhead{real, task->get_future().share()};
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

void LoadPictureFile(const QString &path, PictureBox *box)
{
    const QString real = AssetResolver::resolve(path);
    std::shared_future<QImage> ahead;
    if (auto it = readsAhead().find(path); it != readsAhead().end()) {
        if (it->second.real == real)
            ahead = it->second.image;
        readsAhead().erase(it);
    }
    const QImage image = ahead.valid() ? ahead.get() : readPicture(path, real);
    box->setPicture(image);
}

void ShowDocument(DocumentPane *pane, const QString &path)
{
    pane->navigate(AssetResolver::resolve(path), path);
}

bool IsFilePresent(const QString &path)
{
    const QString real = AssetResolver::resolve(path);
    return !real.isEmpty() && QFileInfo(real).isFile();
}

void OpenExternal(const QUrl &target)
{
    static DesktopOpener desktop;
    (currentOpener() ? currentOpener() : &desktop)->open(target);
}
