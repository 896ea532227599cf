// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the document pane alone, printed beside their targets; run from the program folder,
// on the display the window would have (run.sh starts an X server). The same click on the real
// program, timed from the X server, is bench_real's.
#include "common.h"
#include "document/client.h"
#include "controls/document_pane.h"
#include "controls/print_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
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

// Watches the pane's frames after a click until the new sheet's page is painted.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(DocumentPane *pane) : m_pane(pane) {}
    void arm()
    {
        m_armed = true;
        m_onScreen = false;
        m_flashes = 0;
    }
    bool onScreen() const { return m_onScreen; }
    int flashes() const { return m_flashes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_armed || event->type() != QEvent::Paint || !widget || !m_pane->isAncestorOf(widget))
            return false;
        QWidget *screen = m_pane->view()->viewport();
        if (widget == screen && !m_pane->isLoading() && m_pane->view()->hasPictureFor(0)) {
            // This paint draws the page; the frame goes to the display once it is done.
            m_armed = false;
            QTimer::singleShot(0, this, [this] { m_onScreen = true; });
        } else if (widget == screen ? !m_pane->view()->isHolding() : isPaneSheet(widget)) {
            ++m_flashes; // white paper, or the pane's empty page, in place of a sheet
        }
        return false;
    }

private:
    // One of the pages of the pane's stack other than the sheet's view: the empty page, the message.
    static bool isPaneSheet(const QWidget *widget)
    {
        const QWidget *parent = widget->parentWidget();
        return parent && parent->inherits("QStackedWidget") && !qobject_cast<const PageView *>(widget);
    }

    DocumentPane *m_pane = nullptr;
    bool m_armed = false;
    bool m_onScreen = false;
    int m_flashes = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Printing to a file writes into the documents folder: a throw-away one here.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QApplication app(argc, argv);
    const QString sheet = QFileInfo(QStringLiteral("PDF/B.pdf")).absoluteFilePath();
    const QString other = QFileInfo(QStringLiteral("PDF/C.pdf")).absoluteFilePath();
    if (!QFile::exists(sheet) || !QFile::exists(other)) {
        std::printf("document pane: cannot measure: no PDF/B.pdf and PDF/C.pdf in %s\n",
                    qPrintable(QDir::currentPath()));
        return 1;
    }

    // The print sheets' pane beside a sheet button, clicked as a child clicks it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("B"), &window);
    auto *panePointer = new DocumentPane(&window, QStringLiteral("WebBrowser1"));
    DocumentPane &pane = *panePointer;
    layout->addWidget(button);
    layout->addWidget(panePointer, 1);
    window.resize(700, 800);
    window.show();
    runUntil([] { return false; }, 500); // the document process starts
    int drawn = 0, clicks = 0;
    QObject::connect(&pane, &DocumentPane::pageDrawn, [&drawn] { ++drawn; });
    QObject::connect(button, &QPushButton::clicked, [&] {
        pane.navigate(clicks++ % 2 ? other : sheet, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
    });

    // Every frame of the pane between the click and the next page: the last sheet held, or
    // anything else (white paper, the empty page), which is a flash.
    FrameWatch watch(&pane);
    qApp->installEventFilter(&watch);
    std::vector<double> open, openStall, flashes;
    for (int i = 0; i < 31; ++i) {
        drawn = 0;
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(button, Qt::LeftButton);
        // Armed after the click: what is painted inside it (the last sheet taken to hold) is not
        // a frame on screen; those come from the event loop.
        watch.arm();
        const double stall = runUntil([&] { return watch.onScreen(); }, 3000);
        const double took = ms(t);
        runUntil([] { return false; }, 30); // the window settles before the next click
        if (i == 0)
            continue; // the first sheet comes in place of nothing
        open.push_back(took);
        openStall.push_back(stall);
        flashes.push_back(watch.flashes());
    }
    bench::row("sheet click to its page on screen", open, "ms", "at most 25 ms");
    bench::row("frames without a sheet in between", flashes, "", "none");
    bench::row("longest stall while a sheet opens", openStall, "ms", "at most 100 ms");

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
                residentMegabytes(pane.client()->processId()));
    std::fflush(stdout);
    DocumentClient::shutdownAll();
    return 0;
}
