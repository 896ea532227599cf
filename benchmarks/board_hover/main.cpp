// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one hover step on the alphabet board: from the move event over a tile to the end
// of its handler, the key picture read from disk and decoded included (nothing is cached).
// Run it from the program folder (build/Qarvel20) so the real key pictures are measured, or give
// that folder as the first argument.
#include "common.h"
#include "content/catalogue.h"
#include "controls/guard.h"
#include "controls/label.h"
#include "controls/picture_box.h"
#include "sections/board/tafel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

void send(QWidget *w, QEvent::Type type, QPoint at)
{
    if (type == QEvent::Leave) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
        return;
    }
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    ErrorReport::setSink([&failures](ErrorReport::Kind, const QString &, const QString &) { ++failures; });

    TForm_Tafel board{Services()};
    board.create();
    board.show();
    app.processEvents();

    // 1000 moves across all tiles: a few moves on each tile's letter or picture, then a leave.
    constexpr int kMoves = 1000;
    constexpr int kMovesPerVisit = 3;
    std::vector<double> step, withPaint;
    step.reserve(kMoves);
    withPaint.reserve(kMoves);
    int visit = 0;
    while (int(step.size()) < kMoves) {
        const LetterEntry &letter = AlphabetCatalogue::all()[std::size_t(visit % 32)];
        const QString name = QString::fromLatin1(visit % 2 ? "Image" : "Label") + QString::fromLatin1(letter.code);
        QWidget *part = board.findChild<QWidget *>(name);
        for (int m = 0; m < kMovesPerVisit && int(step.size()) < kMoves; ++m) {
            const QPoint at(20 + 25 * m, 20 + m);
            QElapsedTimer t;
            t.start();
            send(part, QEvent::MouseMove, at);
            step.push_back(ms(t));
            app.processEvents(); // the repaint the step asked for
            withPaint.push_back(ms(t));
        }
        send(part, QEvent::Leave, QPoint());
        app.processEvents();
        ++visit;
    }

    std::printf("board hover: %d moves over %d tiles, working folder %s, %d failed loads\n", kMoves, 32,
                qPrintable(QDir::currentPath()), failures);
    bench::row("hover step (move to handler done)", step, "ms", "median <= 2 ms, frame budget 16.7 ms");
    bench::row("hover step and its repaint", withPaint, "ms", "frame budget 16.7 ms");
    return failures == 0 ? 0 : 1;
}
