#include "controls/document_pane.h"
#include "controls/guard.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

DocumentPane::DocumentPane(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    m_document = new QPdfDocument(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tools = new QToolBar(this);
    m_tools->setObjectName(name + QStringLiteral("Tools"));
    m_tools->setIconSize(QSize(16, 16));
    auto add = [this](const QString &text, const QString &tip, void (DocumentPane::*slot)()) {
        QAction *a = m_tools->addAction(text);
        a->setToolTip(tip);
        a->setObjectName(tip);
        connect(a, &QAction::triggered, this, guard([this, slot] { (this->*slot)(); }));
        return a;
    };
    add(QStringLiteral("◀"), QStringLiteral("previousPage"), &DocumentPane::previousPage);
    add(QStringLiteral("▶"), QStringLiteral("nextPage"), &DocumentPane::nextPage);
    add(QStringLiteral("−"), QStringLiteral("zoomOut"), &DocumentPane::zoomOut);
    add(QStringLiteral("+"), QStringLiteral("zoomIn"), &DocumentPane::zoomIn);
    add(QStringLiteral("↔"), QStringLiteral("fitWidth"), &DocumentPane::fitWidth);
    add(QStringLiteral("çap et"), QStringLiteral("print"), &DocumentPane::print);
    layout->addWidget(m_tools);

    m_stack = new QStackedWidget(this);
    m_view = new QPdfView(m_stack);
    m_view->setObjectName(name + QStringLiteral("View"));
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_notFound = new QLabel(m_stack);
    m_notFound->setObjectName(name + QStringLiteral("NotFound"));
    m_notFound->setAlignment(Qt::AlignCenter);
    m_notFound->setWordWrap(true);
    m_notFound->setAutoFillBackground(true);
    QPalette pal = m_notFound->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(90, 90, 90));
    m_notFound->setPalette(pal);
    QWidget *blank = new QWidget(m_stack); // empty until the first document
    blank->setAutoFillBackground(true);
    blank->setPalette(pal);
    m_stack->addWidget(blank);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_notFound);
    layout->addWidget(m_stack, 1);
}

DocumentPane::~DocumentPane()
{
    // The view goes before the document it shows.
    delete m_stack;
    m_stack = nullptr;
    m_view = nullptr;
    m_notFound = nullptr;
}

void DocumentPane::navigate(const QString &realPath, const QString &shownPath)
{
    m_shownPath = shownPath;
    m_document->close();
    if (realPath.isEmpty() || !QFileInfo(realPath).isFile() || m_document->load(realPath) != QPdfDocument::Error::None
        || m_document->pageCount() < 1) {
        m_document->close();
        showNotFound(shownPath);
        return;
    }
    m_stack->setCurrentWidget(m_view);
    m_zoom = 1.0;
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->pageNavigator()->jump(0, QPointF(), 0);
}

void DocumentPane::showNotFound(const QString &path)
{
    m_notFound->setText(QStringLiteral("<h2>Sənəd tapılmadı</h2><p>The document could not be opened:</p><p><b>%1</b></p>")
                            .arg(path.toHtmlEscaped()));
    m_stack->setCurrentWidget(m_notFound);
}

bool DocumentPane::showsDocument() const { return m_stack && m_stack->currentWidget() == m_view; }
bool DocumentPane::showsNotFound() const { return m_stack && m_stack->currentWidget() == m_notFound; }
QString DocumentPane::notFoundText() const { return m_notFound ? m_notFound->text() : QString(); }
int DocumentPane::pageCount() const { return showsDocument() ? m_document->pageCount() : 0; }
int DocumentPane::currentPage() const { return showsDocument() ? m_view->pageNavigator()->currentPage() : -1; }

bool DocumentPane::printTo(QPrinter *printer) const
{
    if (!showsDocument())
        return false;
    QPainter p;
    if (!p.begin(printer))
        return false;
    for (int page = 0; page < m_document->pageCount(); ++page) {
        if (page > 0)
            printer->newPage();
        const QRect target = p.viewport();
        const QSizeF points = m_document->pagePointSize(page);
        const QSize size = points.scaled(target.size(), Qt::KeepAspectRatio).toSize();
        const QImage image = m_document->render(page, size);
        p.drawImage(QRect(target.topLeft(), size), image);
    }
    return p.end();
}

void DocumentPane::print()
{
    if (!showsDocument())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(m_shownPath.section(QLatin1Char('\\'), -1)).completeBaseName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(&printer);
}

void DocumentPane::nextPage()
{
    if (showsDocument() && currentPage() + 1 < m_document->pageCount())
        m_view->pageNavigator()->jump(currentPage() + 1, QPointF(), 0);
}

void DocumentPane::previousPage()
{
    if (showsDocument() && currentPage() > 0)
        m_view->pageNavigator()->jump(currentPage() - 1, QPointF(), 0);
}

void DocumentPane::zoomIn()
{
    m_zoom = qMin(4.0, (m_view->zoomMode() == QPdfView::ZoomMode::Custom ? m_view->zoomFactor() : 1.0) * 1.25);
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(m_zoom);
}

void DocumentPane::zoomOut()
{
    m_zoom = qMax(0.25, (m_view->zoomMode() == QPdfView::ZoomMode::Custom ? m_view->zoomFactor() : 1.0) / 1.25);
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(m_zoom);
}

void DocumentPane::fitWidth()
{
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}
