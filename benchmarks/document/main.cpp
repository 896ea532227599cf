// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing a sheet from the document pane, printed beside their targets; run from the program
// folder. (A sheet button to its page on screen is measured on the real program, by bench_real.)
#include "common.h"
#include "controls/document_host.h"
#include "controls/document_pane.h"
#include "controls/print_dialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

double residentMegabytes(qint64 pid = 0)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Turns the event loop until done or timeoutMs; returns the longest the loop stood still.
template <class Done>
double runUntil(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    double last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, ms(clock) - last);
        last = ms(clock);
    });
    tick.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    return qMax(longest, ms(clock) - last);
}

} // namespace

int main(int argc, char **argv)
{
    // Printing to a file writes into the documents folder: a throw-away one here.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QApplication app(argc, argv);
    const QString sheet = QFileInfo(QStringLiteral("PDF/B.pdf")).absoluteFilePath();
    if (!QFile::exists(sheet)) {
        std::printf("document pane: cannot measure: no PDF/B.pdf in %s\n", qPrintable(QDir::currentPath()));
        return 1;
    }

    DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
    pane.resize(700, 740); // the print sheets' pane
    pane.show();
    runUntil([] { return false; }, 500); // the document process starts
    int drawn = 0;
    QObject::connect(&pane, &DocumentPane::pageDrawn, [&drawn] { ++drawn; });

    // A sheet click to its page on screen is timed on the real program, by bench_real.
    pane.navigate(sheet, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
    runUntil([&] { return pane.showsDocument() && drawn > 0; }, 3000);
    runUntil([] { return false; }, 200);
    const double before = residentMegabytes();
    const qint64 sheetBytes = QFileInfo(sheet).size();
    std::vector<double> block, ratio, grown;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        const QString written = pane.printDocument(PrintChoice{});
        block.push_back(ms(t));
        ratio.push_back(double(QFileInfo(written).size()) / double(sheetBytes));
        grown.push_back(residentMegabytes() - before);
    }
    // Paper goes to lp, which is started and left to run.
    if (!QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty()) {
        qputenv("CUPS_SERVER", "127.0.0.1:9"); // no print server: lp fails on its own, later
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            pane.printDocument(PrintChoice{QStringLiteral("bench"), 1, 0, 0});
            block.push_back(ms(t));
            grown.push_back(residentMegabytes() - before);
        }
        runUntil([] { return false; }, 300);
    }
    bench::row("printing a sheet: window blocked", block, "ms", "at most 100 ms");
    bench::row("printing a sheet: memory above before", grown, "MB", "at most 50 MB");
    bench::row("printed file against the sheet", ratio, "x", "at most 2x");
    std::printf("%-38s %.1f MB before printing, sheet %lld bytes\n", "printing a sheet:", before, sheetBytes);
    std::printf("%-38s %.1f MB (a process of its own, beside the window's)\n", "document process with a sheet open:",
                residentMegabytes(pane.host()->processId()));
    std::fflush(stdout);
    DocumentHost::shutdownAll();
    return 0;
}
