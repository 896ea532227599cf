// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include "controls/page_view.h"
#include "document/protocol.h"

class DocumentClient;
class QAction;
class QLabel;
class QProcess;
class QStackedWidget;
class QToolBar;
struct PrintChoice;

// Shows a PDF inside a window, like a browser's PDF viewer: it scrolls, fits the page width or
// the whole page, zooms, turns pages and prints. The document is opened and drawn by the
// document process (DocumentClient), so a damaged file never holds the window: one that does not
// open or draw in time shows the pane's own message page, as a missing file does, saying what is
// wrong: not there, not to be read, locked with a password, or damaged.
class DocumentPane : public QWidget {
    Q_OBJECT
public:
    // The smallest side of a tool button: large enough for a small child's finger and eye.
    static constexpr int kToolButtonSide = 40;

    DocumentPane(QWidget *parent, const QString &name);
    ~DocumentPane() override;

    // realPath is what is opened, shownPath what the not-found page names. The document shows
    // once the document process has opened it; a missing file shows the not-found page at once.
    void navigate(const QString &realPath, const QString &shownPath);
    // Starts the document process if it is not running: the pane's window is about to open.
    void prepare();
    // How a newly opened document is fitted (the page width unless told otherwise).
    void setOpeningFit(PageView::Fit fit) { m_openingFit = fit; }

    // Opened and shown; not while the next document opens, even with the last one still held on screen.
    bool showsDocument() const;
    bool showsNotFound() const;
    // Waiting for the document process to open the document.
    bool isLoading() const { return m_loading; }
    QString notFoundText() const;
    QString shownPath() const { return m_shownPath; }
    QString realPath() const { return m_realPath; }
    int pageCount() const;
    int currentPage() const;
    PageView *view() const { return m_view; }
    QAction *printAction() const { return m_printAction; }
    DocumentClient *client() const { return m_client; }

    // The same sheet is printed at most once in this time, counted from the last print handed
    // on: thirty clicks of a child make one copy, not thirty.
    static constexpr qint64 kPrintIntervalMs = 5000;

    // Hands the shown document to the print system as it is, or writes it under its own name
    // into the documents folder. Returns the file written (for a file), or an empty string.
    // Throws HandlerFailure when it cannot; a print system that refuses the sheet later is
    // reported in a box of its own.
    QString printDocument(const PrintChoice &choice);

signals:
    void documentShown();      // opened; its pages follow
    void pageDrawn(int page);  // a page's picture arrived
    void notFoundShown();
    // Printed to a file: where it went, for the window's status line ("B (3).pdf — Sənədlər qovluğu").
    void printedToFile(const QString &note);

public slots:
    // Opens the print dialog; Ctrl+P in the pane's window does the same.
    void print();
    void nextPage();
    void previousPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitWholePage();

protected:
    // Return on a tool-bar button presses it, as on every other control.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Starts the document process, if it is not running yet.
    void showEvent(QShowEvent *event) override;

private:
    using Why = DocumentWire::Reason;
    void showNotFound(Why why);
    void drawPage(int page, QSize size);
    QString fileName() const;
    void watchPrinter(QProcess *lp, const QString &fileName, const QString &printer);

    DocumentClient *m_client = nullptr;
    QToolBar *m_tools = nullptr;
    QAction *m_printAction = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_blank = nullptr;
    PageView *m_view = nullptr;
    QLabel *m_notFound = nullptr;
    QString m_shownPath;
    QString m_realPath;
    bool m_loading = false;
    PageView::Fit m_openingFit = PageView::Fit::Width;
    QHash<QString, qint64> m_printedAt; // sheet -> when it was last handed on, on m_printClock
    QElapsedTimer m_printClock;
};
