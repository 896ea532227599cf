#pragma once
#include <QWidget>

class QPdfDocument;
class QPdfView;
class QLabel;
class QStackedWidget;
class QPrinter;
class QToolBar;

// Shows a PDF inside a window, like a browser's PDF viewer: it scrolls, fits the page width,
// zooms, turns pages and prints through the desktop's print dialog. A document that cannot be
// opened shows the pane's own "not found" page naming the path; nothing else is reported.
class DocumentPane : public QWidget {
    Q_OBJECT
public:
    DocumentPane(QWidget *parent, const QString &name);
    ~DocumentPane() override;

    // realPath is what is opened, shownPath what the not-found page names.
    void navigate(const QString &realPath, const QString &shownPath);

    bool showsDocument() const;
    bool showsNotFound() const;
    QString notFoundText() const;
    QString shownPath() const { return m_shownPath; }
    int pageCount() const;
    int currentPage() const;
    QPdfDocument *document() const { return m_document; }

    // Renders every page of the shown document onto the printer; false when nothing is shown.
    bool printTo(QPrinter *printer) const;

public slots:
    void print();
    void nextPage();
    void previousPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();

private:
    void showNotFound(const QString &path);

    QPdfDocument *m_document = nullptr;
    QToolBar *m_tools = nullptr;
    QStackedWidget *m_stack = nullptr;
    QPdfView *m_view = nullptr;
    QLabel *m_notFound = nullptr;
    QString m_shownPath;
    qreal m_zoom = 1.0;
};
