// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/document_pane.h"
#include "document/client.h"
#include "controls/guard.h"
#include "controls/print_dialog.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// From 1.0 the steps go 1.25, 1.56, 1.95, 2.44, 3.05, 3.81 and then stop at 4.0; downwards the
// seventh press stops at 0.25. A step back from a limit does not retrace the way: 4.0 / 1.25 is
// 3.2, not 3.81.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kZoomMin = 0.25;
constexpr qreal kZoomMax = 4.0;
constexpr int kIconSide = 32;
const QColor kInk(40, 60, 120);

enum class Glyph { Previous, Next, ZoomOut, ZoomIn, FitWidth, WholePage, Print };

// The tool pictures, drawn here so they are large, plain and need no font.
QIcon glyphIcon(Glyph glyph)
{
    // The shapes are placed by fractions of the side, so they follow a change of kIconSide; the
    // pen width and the printer's corner radius are in pixels and do not.
    QPixmap pm(kIconSide, kIconSide);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kInk);
    const qreal s = kIconSide;
    // Both directions share one path, mirrored about the middle: at side 32 the right tip is at x
    // 24.96 with its back at 9.6, the left tip at 7.04 with its back at 22.4.
    auto triangle = [&](bool right) {
        QPainterPath path;
        const qreal tip = right ? s * 0.78 : s * 0.22, back = right ? s * 0.30 : s * 0.70;
        path.moveTo(tip, s / 2);
        path.lineTo(back, s * 0.18);
        path.lineTo(back, s * 0.82);
        path.closeSubpath();
        p.drawPath(path);
    };
    // The brush is cleared, or the ellipse would be filled and hide the sign inside. The circle
    // spans 0.12 to 0.68, so its centre is 0.40, where the strokes of the plus cross.
    auto lens = [&](bool plus) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.56, s * 0.56));
        p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.88, s * 0.88));
        p.drawLine(QPointF(s * 0.26, s * 0.40), QPointF(s * 0.54, s * 0.40));
        if (plus)
            p.drawLine(QPointF(s * 0.40, s * 0.26), QPointF(s * 0.40, s * 0.54));
    };
    auto sheet = [&](QRectF r) {
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    switch (glyph) {
    case Glyph::Previous: triangle(false); break;
    case Glyph::Next: triangle(true); break;
    case Glyph::ZoomOut: lens(false); break;
    case Glyph::ZoomIn: lens(true); break;
    case Glyph::FitWidth:
        // The sheet goes first: the arrow runs from 0.06 to 0.94 over the white page, past its
        // edges at 0.25 and 0.75.
        sheet(QRectF(s * 0.25, s * 0.12, s * 0.5, s * 0.76));
        p.drawLine(QPointF(s * 0.06, s / 2), QPointF(s * 0.94, s / 2));
        p.drawLine(QPointF(s * 0.06, s / 2), QPointF(s * 0.18, s * 0.38));
        p.drawLine(QPointF(s * 0.06, s / 2), QPointF(s * 0.18, s * 0.62));
        p.drawLine(QPointF(s * 0.94, s / 2), QPointF(s * 0.82, s * 0.38));
        p.drawLine(QPointF(s * 0.94, s / 2), QPointF(s * 0.82, s * 0.62));
        break;
    case Glyph::WholePage:
        sheet(QRectF(s * 0.22, s * 0.08, s * 0.56, s * 0.84));
        p.drawLine(QPointF(s * 0.34, s * 0.32), QPointF(s * 0.66, s * 0.32));
        p.drawLine(QPointF(s * 0.34, s * 0.50), QPointF(s * 0.66, s * 0.50));
        p.drawLine(QPointF(s * 0.34, s * 0.68), QPointF(s * 0.58, s * 0.68));
        break;
    case Glyph::Print:
        sheet(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.30));
        // sheet left the brush white, so it is set back for the body. The order makes the layers:
        // the body over the paper going in, the printed sheet over the body.
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.36, s * 0.84, s * 0.34), 3, 3);
        sheet(QRectF(s * 0.28, s * 0.58, s * 0.44, s * 0.34));
        break;
    }
    p.end();
    return QIcon(pm);
}

} // namespace

// Builds the tool bar above a stack of three pages: blank, view and notice. The current page of
// the stack, together with m_loading, is the pane's state; showsDocument and showsNotFound read it
// from there.
DocumentPane::DocumentPane(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    m_client = new DocumentClient(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tools = new QToolBar(this);
    m_tools->setObjectName(name + QStringLiteral("Tools"));
    m_tools->setIconSize(QSize(kIconSide, kIconSide));
    // Light paper behind the dark pictures, whatever colour the window around the pane has.
    m_tools->setStyleSheet(QStringLiteral("QToolBar { background: #e9eef7; border: none; spacing: 4px; }"));
    // Ties a picture, a tip and a slot together. The action carries the command, so a click and a
    // shortcut both go through guard; the button the tool bar made for it gets the size, focus and
    // name.
    auto add = [this](Glyph glyph, const QString &tip, const QString &objectName, void (DocumentPane::*slot)()) {
        QAction *a = m_tools->addAction(glyphIcon(glyph), tip);
        a->setToolTip(tip);
        a->setObjectName(objectName);
        connect(a, &QAction::triggered, this, guard([this, slot] { (this->*slot)(); }));
        if (auto *b = qobject_cast<QToolButton *>(m_tools->widgetForAction(a))) {
            b->setObjectName(objectName + QStringLiteral("Button"));
            b->setMinimumSize(kToolButtonSide, kToolButtonSide);
            b->setCursor(Qt::PointingHandCursor);
            b->setFocusPolicy(Qt::TabFocus); // a tool bar gives its buttons none
            b->setAccessibleName(tip);
            b->installEventFilter(this); // a tool button takes Space only
        }
        return a;
    };
    add(Glyph::Previous, QStringLiteral("Əvvəlki səhifə"), QStringLiteral("previousPage"), &DocumentPane::previousPage);
    add(Glyph::Next, QStringLiteral("Növbəti səhifə"), QStringLiteral("nextPage"), &DocumentPane::nextPage);
    add(Glyph::ZoomOut, QStringLiteral("Kiçilt"), QStringLiteral("zoomOut"), &DocumentPane::zoomOut);
    add(Glyph::ZoomIn, QStringLiteral("Böyüt"), QStringLiteral("zoomIn"), &DocumentPane::zoomIn);
    add(Glyph::FitWidth, QStringLiteral("Səhifənin eni qədər"), QStringLiteral("fitWidth"), &DocumentPane::fitWidth);
    add(Glyph::WholePage, QStringLiteral("Bütöv səhifə"), QStringLiteral("fitWholePage"), &DocumentPane::fitWholePage);
    m_printAction = add(Glyph::Print, QStringLiteral("Çap et (Ctrl+P)"), QStringLiteral("print"), &DocumentPane::print);
    // Ctrl+P anywhere in the pane's window, as in every document viewer.
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setShortcutContext(Qt::WindowShortcut);
    layout->addWidget(m_tools);

    m_stack = new QStackedWidget(this);
    m_view = new PageView(m_stack);
    m_view->setObjectName(name + QStringLiteral("View"));
    connect(m_view, &PageView::pageWanted, this, &DocumentPane::drawPage);
    // A document still opening after the hold shows the empty page meanwhile.
    connect(m_view, &PageView::holdEnded, this, [this] {
        if (m_loading && m_stack->currentWidget() == m_view)
            m_stack->setCurrentWidget(m_blank);
    });
    m_notFound = new QLabel(m_stack);
    m_notFound->setObjectName(name + QStringLiteral("NotFound"));
    m_notFound->setAlignment(Qt::AlignCenter);
    m_notFound->setWordWrap(true);
    m_notFound->setAutoFillBackground(true);
    QPalette pal = m_notFound->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(90, 90, 90));
    m_notFound->setPalette(pal);
    m_blank = new QWidget(m_stack); // empty until the first document, and while one opens
    m_blank->setAutoFillBackground(true);
    m_blank->setPalette(pal);
    // The first widget added to a QStackedWidget becomes the current one, so the pane opens on the
    // blank page.
    m_stack->addWidget(m_blank);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_notFound);
    layout->addWidget(m_stack, 1);
    // The document process starts when the pane is first shown (showEvent): a window the child
    // never opens costs no process, and one that opens has its process starting while the window
    // is drawn, before a sheet can be asked for.
}

void DocumentPane::prepare() { m_client->warmUp(); }

void DocumentPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Queued, so the window's first frame is not held up by starting the process; a sheet asked
    // for meanwhile starts it itself.
    QTimer::singleShot(0, m_client, &DocumentClient::warmUp);
}

DocumentPane::~DocumentPane()
{
    // A print job being handed over is let finish, for a moment, rather than cut off.
    for (QProcess *lp : findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Disconnected first, so that watchPrinter's handler does not run on a pane half taken
        // apart; each job gets up to two seconds.
        lp->disconnect(this);
        lp->waitForFinished(2000);
    }
    // The process and its answers go before the pages they would be drawn on.
    delete m_client;
    m_client = nullptr;
}

// Cancels the old requests, answers a path that is no file by itself without asking the client,
// and leaves the rest to the load callback, which ends in documentShown or notFoundShown.
void DocumentPane::navigate(const QString &realPath, const QString &shownPath)
{
    // Comes before the paths change, so that answers for the previous document do not reach the
    // new one.
    m_client->cancel(this);
    m_shownPath = shownPath;
    m_realPath = realPath;
    if (realPath.isEmpty() || !QFileInfo(realPath).isFile()) {
        m_loading = false;
        m_view->clear();
        showNotFound(Why::Missing);
        return;
    }
    // While this is set showsDocument is false, so page turns, printing and drawPage ignore a
    // sheet still held from the previous document.
    m_loading = true;
    // A sheet on screen stays there until the next one is drawn in its place.
    if (m_stack->currentWidget() == m_view) {
        m_view->hold();
    } else {
        m_view->clear();
        m_stack->setCurrentWidget(m_blank);
    }
    // The first page is drawn with the opening, at the size the view will show it at.
    const QSize room = m_openingFit == PageView::Fit::Custom ? QSize() : m_view->roomIn(m_stack->contentsRect().size(), m_openingFit);
    m_client->load(this, realPath, room, m_openingFit == PageView::Fit::WholePage, [this](const DocumentClient::Answer &answer) {
        // Cleared on failure as well as on success, so the holdEnded handler cannot put the blank
        // page over the result.
        m_loading = false;
        if (!answer.ok) {
            m_view->clear();
            showNotFound(answer.why);
            return;
        }
        m_view->setFit(m_openingFit);
        m_view->setPages(answer.pageSizes);
        m_stack->setCurrentWidget(m_view);
        emit documentShown();
    });
}

// Answers the view's wish for a page at a size. Wishes that come while the view is not in front,
// or while a document is opening, are dropped.
void DocumentPane::drawPage(int page, QSize size)
{
    if (m_realPath.isEmpty() || !showsDocument())
        return;
    m_client->render(this, m_realPath, page, size, [this](const DocumentClient::Answer &answer) {
        if (!answer.ok) {
            // A page that cannot be drawn in time makes the whole file damaged for the child.
            m_client->cancel(this);
            m_view->clear();
            showNotFound(answer.why);
            return;
        }
        m_view->setPicture(answer.page, answer.image);
        emit pageDrawn(answer.page);
    });
}

// Fills the notice with the words for why, brings it to the front and tells listeners. A reason
// not compared here gets the words of kDamaged.
void DocumentPane::showNotFound(Why why)
{
    // Azerbaijani for the parent at the child's side, then English: what is really wrong.
    struct Words {
        const char *azTitle, *az, *enTitle, *en;
    };
    static const Words kMissing{"Sənəd tapılmadı", "Bu sənəd açılmadı:", "Document not found", "This document could not be opened:"};
    static const Words kUnreadable{"Sənədi oxumaq olmur", "Bu faylı oxumağa icazə yoxdur:", "The document cannot be read",
                                   "There is no permission to read this file:"};
    static const Words kLocked{"Sənəd parolla bağlıdır", "Bu fayl parolla qorunur, parolsuz açılmır:",
                               "The document is locked with a password", "This file is protected by a password and does not open without it:"};
    static const Words kDamaged{"Sənəd zədələnib", "Fayl zədələnib: açmaq olmur.", "The document is damaged",
                                "The file is damaged and could not be opened:"};
    const Words &w = why == Why::Missing ? kMissing : why == Why::Unreadable ? kUnreadable : why == Why::Locked ? kLocked : kDamaged;
    // The five values go in with one arg call, which does not look for markers in inserted text: a
    // path containing %1 stays as it is. The path is escaped because the label shows HTML.
    m_notFound->setText(QStringLiteral("<h2>%1</h2><p>%2</p><p><b>%5</b></p><h3>%3</h3><p>%4</p><p><b>%5</b></p>")
                            .arg(QString::fromUtf8(w.azTitle), QString::fromUtf8(w.az), QString::fromUtf8(w.enTitle),
                                 QString::fromUtf8(w.en), m_shownPath.toHtmlEscaped()));
    m_stack->setCurrentWidget(m_notFound);
    // For whoever looks after the machine: the log says the same.
    qWarning().noquote() << "document:" << w.enTitle << m_shownPath;
    emit notFoundShown();
}

// The view being in front is not enough: during a hold it still shows the previous document.
bool DocumentPane::showsDocument() const { return m_stack && m_stack->currentWidget() == m_view && !m_loading; }
bool DocumentPane::showsNotFound() const { return m_stack && m_stack->currentWidget() == m_notFound; }
QString DocumentPane::notFoundText() const { return m_notFound ? m_notFound->text() : QString(); }
int DocumentPane::pageCount() const { return showsDocument() ? m_view->pageCount() : 0; }
// Pages count from 0, so -1 means that no document is shown.
int DocumentPane::currentPage() const { return showsDocument() ? m_view->currentPage() : -1; }

// Splits at both separators: "D:\tasks\B.pdf" gives "B.pdf", and so does "tasks/B.pdf". A path
// that ends in a separator gives nothing, and then the real file's name stands in.
QString DocumentPane::fileName() const
{
    // The sheet's own name: the last part of the table's path, "B.pdf".
    QString name = m_shownPath.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        name = QFileInfo(m_realPath).fileName();
    return name;
}

// Copies the document to the documents folder when no printer is chosen, else hands it to lp. The
// written path is returned for a copy; an empty string means no document, a repeat too soon or a
// job given to lp, whose result comes later through watchPrinter. Failures known at once are
// thrown as HandlerFailure.
QString DocumentPane::printDocument(const PrintChoice &choice)
{
    if (!showsDocument())
        return QString();
    const QString name = fileName();
    const QString title = QFileInfo(name).completeBaseName();
    if (!m_printClock.isValid())
        m_printClock.start();
    const auto last = m_printedAt.constFind(m_realPath);
    // Repeats are counted per file, so a second press on the same sheet is ignored while another
    // sheet can be printed at once. The clock starts on first use and serves all files.
    if (last != m_printedAt.cend() && m_printClock.elapsed() - *last < kPrintIntervalMs)
        return QString();
    if (choice.printer.isEmpty()) {
        QString why, tried;
        const QString written = DocumentPrint::copyToDocuments(m_realPath, name, &why, &tried);
        if (written.isEmpty()) {
            const QString triedName = tried.isEmpty() ? name : QFileInfo(tried).fileName();
            throw HandlerFailure(QStringLiteral("«%1» faylını Sənədlər qovluğuna yazmaq olmadı.\n"
                                                "Cannot write \"%1\" into the documents folder.\n\n%2\n%3")
                                     .arg(triedName, tried.isEmpty() ? DocumentPrint::documentsFolder() : tried, why));
        }
        // Noted after the copy has succeeded; a failed one threw above and can be tried again at
        // once.
        m_printedAt.insert(m_realPath, m_printClock.elapsed());
        emit printedToFile(QStringLiteral("%1 — Sənədlər qovluğu").arg(QFileInfo(written).fileName()));
        return written;
    }
    QProcess *lp = DocumentPrint::sendToPrinter(choice, title, m_realPath, this);
    if (!lp)
        throw HandlerFailure(QStringLiteral("«%1» %2 printerinə verilmədi: burada çap sistemi (lp) yoxdur.\n"
                                            "Cannot hand \"%1\" to the printer %2: no print system (lp) here.")
                                 .arg(name, choice.printer));
    m_printedAt.insert(m_realPath, m_printClock.elapsed());
    watchPrinter(lp, name, choice.printer);
    return QString();
}

void DocumentPane::watchPrinter(QProcess *lp, const QString &name, const QString &printer)
{
    // lp answers once the print server has the job, or has refused it: only then is it known.
    auto done = guard([this, lp, name, printer] {
        // Both signals lead here, so the connections are cut before anything can throw, and
        // deletion is deferred because lp is still emitting.
        lp->disconnect(this);
        lp->deleteLater();
        // error() is asked too because a process that did not start still reports a normal exit
        // with code 0.
        const bool ok = lp->error() != QProcess::FailedToStart && lp->exitStatus() == QProcess::NormalExit && lp->exitCode() == 0;
        if (ok)
            return;
        QString said = QString::fromLocal8Bit(lp->readAll()).trimmed();
        if (said.size() > 2000)
            said = said.left(2000) + QStringLiteral(" …");
        if (said.isEmpty())
            said = lp->exitStatus() == QProcess::NormalExit ? QStringLiteral("lp: exit status %1").arg(lp->exitCode())
                                                            : lp->errorString();
        throw HandlerFailure(QStringLiteral("«%1» %2 printerində çap olunmadı. Çap sistemi (lp) belə cavab verdi:\n"
                                            "\"%1\" was not printed on %2. The print system (lp) said:\n\n%3")
                                 .arg(name, printer, said));
    });
    connect(lp, &QProcess::finished, this, done);
    // A failed start emits no finished, so it is caught here. A crash is left to finished, which
    // follows it.
    connect(lp, &QProcess::errorOccurred, this, [done](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            done();
    });
}

void DocumentPane::print()
{
    if (!showsDocument())
        return;
    PrintDialog dialog(this, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // exec runs its own event loop, so the document may have changed meanwhile; printDocument
    // checks again and takes the path as it is now.
    printDocument(dialog.choice());
}

void DocumentPane::nextPage()
{
    // With 5 pages the last is number 4: 4 + 1 is not below 5, so the view stays.
    if (showsDocument() && currentPage() + 1 < pageCount())
        m_view->jumpTo(currentPage() + 1);
}

void DocumentPane::previousPage()
{
    if (showsDocument() && currentPage() > 0)
        m_view->jumpTo(currentPage() - 1);
}

void DocumentPane::zoomIn() { m_view->setZoom(qMin(kZoomMax, m_view->zoom() * kZoomStep)); }
void DocumentPane::zoomOut() { m_view->setZoom(qMax(kZoomMin, m_view->zoom() / kZoomStep)); }
void DocumentPane::fitWidth() { m_view->setFit(PageView::Fit::Width); }
void DocumentPane::fitWholePage() { m_view->setFit(PageView::Fit::WholePage); }

bool DocumentPane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QToolButton *>(watched);
        // Enter on the keypad carries KeypadModifier, which is masked out so that it counts as
        // plain; Ctrl+Enter and the like are passed on.
        const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
        if (button && plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The repeats of a held key are consumed without a click, so holding Enter turns one
            // page, not many.
            if (!key->isAutoRepeat() && button->isEnabled())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
