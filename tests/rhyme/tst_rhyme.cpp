// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/rhyme/tuelke.h"
#include "controls/document_pane.h"
#include "controls/panel.h"
#include "tests/support/fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QtTest>

namespace {

// Relative to the drive root. putSheet() removes and writes this one path, so every opening looks
// at the same file.
constexpr const char *kSheet = "Qarvel20/PDF/Tulku.pdf";

// A sheet of its own with the given number of pages, to tell one loaded document from another.
QByteArray sheetWithPages(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before bytes is returned. The PDF's
        // closing part is written only when painting ends, so returning from inside would hand
        // back an incomplete file.
        QPdfWriter writer(&buffer);
        QPainter p(&writer);
        for (int k = 0; k < pages; ++k) {
            // The writer starts with a page already open, so three pages need two calls.
            if (k > 0)
                writer.newPage();
            p.drawText(QPointF(200, 200), QString::number(k + 1));
        }
    }
    return bytes;
}

QByteArray rhymeBytes()
{
    QFile f(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/PDF/Tulku.pdf"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Asks the PDF library directly, so the expected count does not come from the pane under test. A
// sheet that fails to load counts zero pages, which everyOpeningLoadsTheSheetAgain() rules out
// first.
int pagesOfRhyme()
{
    QPdfDocument doc;
    doc.load(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/PDF/Tulku.pdf"));
    return doc.pageCount();
}

} // namespace

class TstRhyme : public QObject, public SectionFixture<TForm_Tuelke> {
    Q_OBJECT

    DocumentPane *pane() const { return m_window->findChild<DocumentPane *>(QStringLiteral("WebBrowserTulku")); }
    // "rhyme": the program's own sheet; "N pages": a sheet of ours; "missing": no file.
    void putSheet(const QString &what)
    {
        const QString path = m_assets->driveRoot() + QLatin1Char('/') + QLatin1String(kSheet);
        // Removing first makes "missing" simply the case where nothing is written back. The result
        // is ignored because there may be no file yet.
        QFile::remove(path);
        if (what == QStringLiteral("rhyme"))
            m_assets->writeBytes(QLatin1String(kSheet), rhymeBytes(), true);
        else if (what != QStringLiteral("missing"))
            m_assets->writeBytes(QLatin1String(kSheet), sheetWithPages(what.section(QLatin1Char(' '), 0, 0).toInt()), true);
    }
    // Must read the same words as putSheet(): "2 pages" gives 2 from the part before the space,
    // and "missing" gives 0, which the test takes to mean the not-found page.
    int expectedPages(const QString &what) const
    {
        if (what == QStringLiteral("rhyme"))
            return pagesOfRhyme();
        if (what == QStringLiteral("missing"))
            return 0;
        return what.section(QLatin1Char(' '), 0, 0).toInt();
    }

private slots:
    // Shows the window but does not call openingStep(), which is what loads the sheet. Tests that
    // need a document call it themselves.
    void init()
    {
        startFixture();
        makeWindow();
        m_window->showSection();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { endFixture(); }

    void paneIsEmptyUntilTheFirstOpening()
    {
        QVERIFY(pane());
        QVERIFY(!pane()->showsDocument());
        QVERIFY(!pane()->showsNotFound());
        QCOMPARE(pane()->cursor().shape(), Qt::PointingHandCursor);
    }

    void everyOpeningLoadsTheSheetAgain_data()
    {
        // Both openings use the same window, so the second must replace whatever the first left:
        // another document, a not-found page or the same sheet.
        QTest::addColumn<QStringList>("sheets"); // what lies on disk at each opening
        QTest::newRow("rhyme twice") << QStringList{"rhyme", "rhyme"};
        QTest::newRow("replaced by another sheet") << QStringList{"rhyme", "1 page"};
        QTest::newRow("another sheet, then the rhyme") << QStringList{"2 pages", "rhyme"};
        QTest::newRow("removed after the first opening") << QStringList{"rhyme", "missing"};
        QTest::newRow("missing, then put back") << QStringList{"missing", "rhyme"};
        QTest::newRow("missing twice") << QStringList{"missing", "missing"};
    }
    void everyOpeningLoadsTheSheetAgain()
    {
        QFETCH(QStringList, sheets);
        QVERIFY(pagesOfRhyme() >= 1);
        for (const QString &what : sheets) {
            // The file has to be in place before openingStep(), since that is the moment the pane
            // reads it.
            putSheet(what);
            m_window->showSection();
            m_window->openingStep();
            const int pages = expectedPages(what);
            // Until loading ends, page count and state may still belong to the previous opening,
            // so the plain comparisons below wait for it.
            QTRY_VERIFY(!pane()->isLoading());
            QCOMPARE(pane()->showsDocument(), pages > 0);
            QCOMPARE(pane()->pageCount(), pages);
            QCOMPARE(pane()->showsNotFound(), pages == 0);
            // Pages count from zero: a freshly opened sheet starts at its first page.
            if (pages > 0)
                QCOMPARE(pane()->currentPage(), 0);
            else
                QVERIFY(pane()->notFoundText().contains(QStringLiteral("\\Qarvel20\\PDF\\Tulku.pdf")));
            QVERIFY(m_window->isVisible());
        }
        // A missing rhyme is the pane's business: no message box.
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void paneFillsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed") << QSize(900, 741);
        QTest::newRow("large") << QSize(1600, 1000);
        QTest::newRow("small") << QSize(420, 300);
    }
    void paneFillsTheWindow()
    {
        QFETCH(QSize, size);
        putSheet(QStringLiteral("rhyme"));
        m_window->openingStep();
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        Panel *panel = m_window->mainPanel();
        QCOMPARE(panel->objectName(), QStringLiteral("PanelTUELKE"));
        QCOMPARE(panel->color(), 10066176);
        QCOMPARE(m_window->panelPosition(), QPoint(0, 0));
        QCOMPARE(panel->size(), size);
        // The cast gives both sides the same pointer type, which the comparison macro's template
        // expects.
        QTRY_COMPARE(pane()->parentWidget(), static_cast<QWidget *>(panel));
        // Inside the two-pixel sunken border and the bevels on the top, right and bottom.
        QTRY_COMPARE(pane()->geometry(), QRect(2, 4, size.width() - 6, size.height() - 8));
        QTRY_VERIFY(pane()->showsDocument());
    }
};

QTEST_MAIN(TstRhyme)
#include "tst_rhyme.moc"
