// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the media layer, each beside its target. Run from the program folder
// (build/Qarvel20), so the real pictures are measured. A sheet is opened and drawn by the
// document process: benchmarks/document measures that, from the click to the page on screen.
#include "tests/support/probes.h"
#include "common.h"
#include "content/asset_paths.h"
#include "media/media.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>

namespace {

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

QByteArray keyPictureBytes(QTemporaryDir &tmp)
{
    // The first JPEG key picture of the board if it is there, else one drawn here at pane size.
    const QStringList found = QDir(QStringLiteral("IMAGE")).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")});
    for (const QString &name : found) {
        QFile f(QStringLiteral("IMAGE/") + name);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            const QImage probe = QImage::fromData(bytes);
            if (probe.size() == QSize(447, 313))
                return bytes;
        }
    }
    QImage img(447, 313, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString path = tmp.filePath(QStringLiteral("k.jpg"));
    QImageWriter w(path);
    w.setProgressiveScanWrite(true);
    w.write(img);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void decode()
{
    QTemporaryDir tmp;
    const QByteArray bytes = keyPictureBytes(tmp);
    std::vector<double> v;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage img = decodePicture(bytes, QStringLiteral("IMAGE\\key.jpg"));
        v.push_back(ms(t));
        if (img.isNull())
            return;
    }
    bench::row("decode a 447x313 JPEG", v, "ms", "median at most 2 ms");
}

void resolve()
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("Qarvel20/IMAGE"));
    for (int i = 0; i < 100; ++i) // a folder as full as the real one
        QFile(tmp.filePath(QStringLiteral("Qarvel20/IMAGE/PIC%1.JPG").arg(i))).open(QIODevice::WriteOnly);
    AssetResolver::setRoots(tmp.filePath(QStringLiteral("Qarvel20")), tmp.path());
    std::vector<double> exact, folded;
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer t;
        t.start();
        AssetResolver::resolve(QStringLiteral("IMAGE\\PIC50.JPG"));
        exact.push_back(ms(t) * 1000);
        t.restart();
        AssetResolver::resolve(QStringLiteral("image\\pic50.jpg"));
        folded.push_back(ms(t) * 1000);
    }
    AssetResolver::resetRoots();
    bench::row("resolve a path, exact case", exact, "us", "-");
    bench::row("resolve a path, case mismatch", folded, "us", "-");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    decode();
    resolve();
    return 0;
}
