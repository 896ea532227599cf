// Any bytes as a sheet in the document pane: pages or the not-found page, never a crash.
#include "controls/document_pane.h"
#include "media/media.h"

#include <QApplication>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "fuzz_pdf";
    static char *argv[] = {arg0, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static QTemporaryDir dir;
    static DocumentPane *pane = new DocumentPane(nullptr, QStringLiteral("WebBrowser1"));
    (void)app;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    pane->navigate(path, QStringLiteral("\\Qarvel20\\PDF\\A.pdf"));
    if (pane->showsDocument() == pane->showsNotFound())
        __builtin_trap(); // exactly one of the two must be on show
    if (pane->showsDocument() && pane->pageCount() > 0)
        pane->document()->render(0, QSize(120, 170));
    QCoreApplication::processEvents();
    return 0;
}
