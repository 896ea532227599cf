// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/print_sheets/cap.h"
#include "frame/app_events.h"
#include "content/catalogue.h"
#include "content/colors.h"
#include "content/maker.h"
#include "controls/document_pane.h"
#include "controls/panel.h"
#include "controls/picture_button.h"
#include "tests/support/fixtures.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

namespace {

// The 35 sheet buttons with the status line each one must write, spelled out here on purpose.
struct StatusRow {
    // Object name of the button, which click() and button() look up. It also names the data row in
    // the test output.
    const char *button;
    const char *file;   // under Qarvel20/PDF
    // UTF-8, since the dotless ı lies outside Latin-1, so the data function decodes it with
    // fromUtf8. The three leading spaces are part of the expected text.
    const char *status;
};
// The status line has its own spelling of the extension: "A.pdf" is announced as "A.PDF", while
// DuzOtur and AZ_Elifba keep a small ".pdf". That is why file and status are separate columns and
// neither is derived from the other.
const StatusRow kStatusRows[] = {
    {"A", "A.pdf", "   faylın yeri: \\Qarvel20\\PDF\\A.PDF"},
    {"B", "B.pdf", "   faylın yeri: \\Qarvel20\\PDF\\B.PDF"},
    {"C", "C.pdf", "   faylın yeri: \\Qarvel20\\PDF\\C.PDF"},
    {"CC", "CC.pdf", "   faylın yeri: \\Qarvel20\\PDF\\CC.PDF"},
    {"D", "D.pdf", "   faylın yeri: \\Qarvel20\\PDF\\D.PDF"},
    {"E", "E.pdf", "   faylın yeri: \\Qarvel20\\PDF\\E.PDF"},
    {"EE", "EE.pdf", "   faylın yeri: \\Qarvel20\\PDF\\EE.PDF"},
    {"F", "F.pdf", "   faylın yeri: \\Qarvel20\\PDF\\F.PDF"},
    {"G", "G.pdf", "   faylın yeri: \\Qarvel20\\PDF\\G.PDF"},
    {"GG", "GG.pdf", "   faylın yeri: \\Qarvel20\\PDF\\GG.PDF"},
    {"H", "H.pdf", "   faylın yeri: \\Qarvel20\\PDF\\H.PDF"},
    {"X", "X.pdf", "   faylın yeri: \\Qarvel20\\PDF\\X.PDF"},
    {"II", "II.pdf", "   faylın yeri: \\Qarvel20\\PDF\\II.PDF"},
    {"I", "I.pdf", "   faylın yeri: \\Qarvel20\\PDF\\I.PDF"},
    {"J", "J.pdf", "   faylın yeri: \\Qarvel20\\PDF\\J.PDF"},
    {"K", "K.pdf", "   faylın yeri: \\Qarvel20\\PDF\\K.PDF"},
    {"L", "L.pdf", "   faylın yeri: \\Qarvel20\\PDF\\L.PDF"},
    {"Q", "Q.pdf", "   faylın yeri: \\Qarvel20\\PDF\\Q.PDF"},
    {"M", "M.pdf", "   faylın yeri: \\Qarvel20\\PDF\\M.PDF"},
    {"N", "N.pdf", "   faylın yeri: \\Qarvel20\\PDF\\N.PDF"},
    {"O", "O.pdf", "   faylın yeri: \\Qarvel20\\PDF\\O.PDF"},
    {"OO", "OO.pdf", "   faylın yeri: \\Qarvel20\\PDF\\OO.PDF"},
    {"P", "P.pdf", "   faylın yeri: \\Qarvel20\\PDF\\P.PDF"},
    {"R", "R.pdf", "   faylın yeri: \\Qarvel20\\PDF\\R.PDF"},
    {"S", "S.pdf", "   faylın yeri: \\Qarvel20\\PDF\\S.PDF"},
    {"SS", "SS.pdf", "   faylın yeri: \\Qarvel20\\PDF\\SS.PDF"},
    {"T", "T.pdf", "   faylın yeri: \\Qarvel20\\PDF\\T.PDF"},
    {"V", "V.pdf", "   faylın yeri: \\Qarvel20\\PDF\\V.PDF"},
    {"U", "U.pdf", "   faylın yeri: \\Qarvel20\\PDF\\U.PDF"},
    {"UU", "UU.pdf", "   faylın yeri: \\Qarvel20\\PDF\\UU.PDF"},
    {"Y", "Y.pdf", "   faylın yeri: \\Qarvel20\\PDF\\Y.PDF"},
    {"Z", "Z.pdf", "   faylın yeri: \\Qarvel20\\PDF\\Z.PDF"},
    {"DuzOtur", "DuzOtur.pdf", "   faylın yeri: \\Qarvel20\\PDF\\DuzOtur.pdf"},
    {"AZ_Elifba_Ox", "AZ_Elifba.pdf", "   faylın yeri: \\Qarvel20\\PDF\\AZ_Elifba.pdf"},
    {"SpeedButtonBos", "Bos.pdf", "   faylın yeri: \\Qarvel20\\PDF\\Bos.PDF"},
};

// The order matters: letterButtons_data() works out each button's place from its index here, and
// checkedLetters() reports pressed buttons in this order.
const char *const kLetterButtons[32] = {"A", "B", "C",  "CC", "D", "E", "EE", "F", "G", "GG", "H",
                                        "X", "II", "I", "J", "K", "L", "Q",  "M", "N", "O",  "OO",
                                        "P", "R",  "S", "SS", "T", "V", "U",  "UU", "Y", "Z"};
// The second button group. ELyazma switches to the handwriting window and opens no sheet, so it
// has no row in kStatusRows: 32 letters and the other three pictures make the 35.
const char *const kPictureButtons[4] = {"DuzOtur", "AZ_Elifba_Ox", "SpeedButtonBos", "ELyazma"};

QString pdf(const char *file) { return QStringLiteral("PDF/") + QString::fromLatin1(file); }

// Records the shows and hides of the windows it watches, in order.
class VisibilityLog : public QObject {
public:
    // Entries look like "show:Form_ElYazma". One list serves every watched window, so the order
    // between windows can be compared too.
    QStringList events;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            events << QStringLiteral("show:") + o->objectName();
        else if (e->type() == QEvent::Hide)
            events << QStringLiteral("hide:") + o->objectName();
        // False lets the event travel on to the window. Returning true would swallow the show or
        // hide being observed.
        return false;
    }
};

// A bare SectionWindow with this look takes the handwriting section's place in the registry, so
// the switch can be tested without the real form. The tests depend on two values: windowName turns
// up in the logged events, and escapeCloses is what the "handwriting too" row exercises.
const SectionLook kHandwritingStandIn{
    .windowName = "Form_ElYazma", .title = "Əlyazma", .captionGap = 42,
    .panelName = "PanelSamit", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::DarkBlue,
    .panelFillsClient = false, .framedEdge = false, .bevelEdges = {},
    .escapeCloses = true, .applicationIcon = false};

} // namespace

// Each data row gets its own pair of windows: init() builds and enrols them, cleanup() takes them
// down. The test object itself lives through the whole run, so anything kept in its members has to
// be reset in init(). QObject must stay the first base, as moc requires.
class TstPrintSheets : public QObject, public SectionFixture<TForm_Cap> {
    Q_OBJECT
    SectionWindow *m_handwriting = nullptr;
    // What the pane showed when the missing-sheet box came up.
    QStringList m_paneAtMessage;

    template <class T>
    T *child(const char *name) const
    {
        // Names are Qt object names. button(), pane() and statusField() all come through here, so
        // renaming a widget in the form breaks the tests at this lookup.
        return findChildOrDie<T>(m_window, QString::fromLatin1(name));
    }
    PictureButton *button(const char *name) const { return child<PictureButton>(name); }
    DocumentPane *pane() const { return child<DocumentPane>("WebBrowser1"); }
    // Reads the label on screen, whereas m_window->statusText() asks the window.
    // startsWithNothingShown() checks both.
    QString statusField() const { return child<QLabel>("StatusBar1Panel0")->text(); }
    void click(const char *name) { Mouse::click(button(name)); }
    // Collects the pressed buttons in the order of the names array, not in click order, so
    // expected lists must follow the array. With exclusive groups the list holds at most one name;
    // a second would reveal a broken group.
    QStringList checked(const char *const *names, int n) const
    {
        QStringList on;
        for (int i = 0; i < n; ++i)
            if (button(names[i])->isChecked())
                on << QString::fromLatin1(names[i]);
        return on;
    }
    QStringList checkedLetters() const { return checked(kLetterButtons, 32); }
    QStringList checkedPictures() const { return checked(kPictureButtons, 4); }
    void resizeClient(int w, int h)
    {
        m_window->resize(w, h);
        // A window system may apply a resize later, so this waits for the new size before the
        // callers measure any child geometry.
        QTRY_COMPARE(m_window->size(), QSize(w, h));
    }

private slots:
    void init()
    {
        startFixture();
        // missingSheet() compares the notice's caption with this same title.
        AppTitle::set(QString::fromUtf8(Program::title));
        // Left uncleared, an entry from an earlier row would make the exact list comparison in
        // missingSheet() fail.
        m_paneAtMessage.clear();
        // Samples the pane at the moment a notice is reported, before the click that caused it has
        // returned. The lambda looks the pane up when it runs, because m_window is only assigned
        // further down; no notice may be raised before that.
        m_errors->onNotice = [this] {
            m_paneAtMessage << (pane()->showsNotFound() ? QStringLiteral("not found:") + pane()->shownPath()
                                                          : QStringLiteral("other"));
        };
        // The handwriting window has to be enrolled before ELyazma is clicked, as the registry is
        // what links the section id to a window. It is not shown here, so its first show event
        // belongs to the test.
        m_handwriting = new SectionWindow(kHandwritingStandIn, m_services);
        m_registry.enrol(Section::ElYazma, m_handwriting);
        m_window = new TForm_Cap(m_services);
        m_registry.enrol(Section::Cap, m_window);
        m_window->create();
        m_window->showSection();
        // Mouse clicks and pixel checks need a window that is really on screen, so no test starts
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // Both windows were built on m_services, so they go first and endFixture() comes last. The
        // handwriting window was created by this class and is deleted by it; closeWindow() deals
        // with the other one.
        closeWindow();
        delete m_handwriting;
        // Should the next init() stop before it creates a new window, the following cleanup() then
        // deletes null, which does nothing.
        m_handwriting = nullptr;
        endFixture();
    }

    void startsWithNothingShown()
    {
        QCOMPARE(statusField(), QString());
        QCOMPARE(m_window->statusText(), QString());
        QVERIFY(!pane()->showsDocument());
        QVERIFY(!pane()->showsNotFound());
        QCOMPARE(checkedLetters(), QStringList());
        // The düz otur button starts out pressed although its sheet is not shown: a pressed
        // picture alone does not mean that a sheet is open.
        QCOMPARE(checkedPictures(), QStringList{QStringLiteral("DuzOtur")});
        QVERIFY(m_errors->notices.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void letterButtons_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QRect>("geometry");
        // Two columns of sixteen, 42 pixels from one button to the next: a 40-pixel button and a
        // gap of 2. Index 15 (K) lands at (5, 635), and index 16 (L) starts the second column at
        // (47, 5).
        for (int i = 0; i < 32; ++i)
            QTest::newRow(kLetterButtons[i]) << QString::fromLatin1(kLetterButtons[i])
                                             << QRect(i < 16 ? 5 : 47, 5 + 42 * (i % 16), 40, 40);
    }
    // Place and size come from the data row, caption and colour from the catalogue entry with the
    // same code. A button wired to the wrong letter therefore fails on its text even when it sits
    // in the right spot.
    void letterButtons()
    {
        QFETCH(QString, code);
        QFETCH(QRect, geometry);
        const LetterEntry *entry = AlphabetCatalogue::byCode(code);
        QVERIFY(entry);
        PictureButton *b = button(code.toLatin1().constData());
        QCOMPARE(b->geometry(), geometry);
        // Geometry is relative to the parent, so the place checked above means something only if
        // the parent is this panel.
        QCOMPARE(b->parentWidget(), child<Panel>("PanelCap2"));
        QCOMPARE(b->text(), QString::fromUtf8(entry->capital));
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pixelSize(), 19);
        QCOMPARE(b->palette().color(QPalette::ButtonText), bgr(entry->isVowel() ? Colors::Crimson : Colors::DarkBlue));
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(b->isCheckable());
        // In Qt a widget counts as visible only when its ancestors are shown too, so this relies
        // on init() having shown the window.
        QVERIFY(b->isVisible());
    }

    void pictureButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("DuzOtur") << QStringLiteral("DuzOtur") << QStringLiteral("düz otur") << QPoint(3, 5);
        QTest::newRow("AZ_Elifba_Ox") << QStringLiteral("AZ_Elifba_Ox") << QStringLiteral("AZ əlifba") << QPoint(3, 57);
        QTest::newRow("SpeedButtonBos") << QStringLiteral("SpeedButtonBos") << QStringLiteral("boş") << QPoint(3, 110);
        // 435 holds for the designed window height. This button moves when the window is resized;
        // resizeMovesOnlyHandwritingButton_data() repeats the value in its first row.
        QTest::newRow("ELyazma") << QStringLiteral("ELyazma") << QStringLiteral("əlyazma") << QPoint(3, 435);
    }
    void pictureButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(QPoint, place);
        PictureButton *b = button(name.toLatin1().constData());
        QCOMPARE(b->geometry(), QRect(place, QSize(92, 50)));
        QCOMPARE(b->parentWidget(), child<Panel>("Panel1"));
        QCOMPARE(b->toolTip(), hint);
        QVERIFY(b->autoRaise());
        QCOMPARE(b->iconSize(), QSize(92, 50));
        const QPixmap face = b->icon().pixmap(QSize(92, 50));
        // QIcon does not enlarge a small source image but returns a smaller pixmap, so this fails
        // when the picture is less than 92 by 50.
        QCOMPARE(face.size(), QSize(92, 50));
        // A face, not an empty picture: it has more than one colour.
        const QImage img = face.toImage();
        // Every pixel is compared with the top left one, and both loops stop at the first
        // difference. A face of one flat colour runs to the end and leaves this false.
        bool varied = false;
        for (int y = 0; y < img.height() && !varied; ++y)
            for (int x = 0; x < img.width() && !varied; ++x)
                varied = img.pixel(x, y) != img.pixel(0, 0);
        QVERIFY(varied);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }

    // These are the sizes before any resize. The 98 of the tool bar, the 100 of Panel1 and the 19
    // of the status bar return as constants in the formulas of resizeMovesOnlyHandwritingButton(),
    // so a change to one belongs in both tests.
    void panelsAndStatusLine()
    {
        QCOMPARE(child<Panel>("PanelCap")->color(), Colors::MidBlue);
        QCOMPARE(child<Panel>("PanelCap")->geometry(), QRect(0, 0, 900, 741));
        QCOMPARE(child<Panel>("PanelCap2")->color(), Colors::Navy);
        QCOMPARE(child<Panel>("PanelCap2")->geometry(), QRect(0, 0, 94, 680));
        QCOMPARE(child<Panel>("PanelCap2")->parentWidget(), child<QToolBar>("ToolBar1"));
        QCOMPARE(child<Panel>("Panel1")->color(), Colors::DarkBlue);
        QStatusBar *status = child<QStatusBar>("StatusBar1");
        QCOMPARE(status->height(), 19);
        QCOMPARE(status->palette().color(QPalette::Window), bgr(Colors::Yellow));
        QCOMPARE(child<QLabel>("StatusBar1Panel0")->width(), 348);
        QCOMPARE(child<QToolBar>("ToolBar1")->width(), 98);
        QCOMPARE(child<Panel>("Panel1")->width(), 100);
    }

    void sheetClickWritesStatus_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("status");
        // The table's length is deduced from its rows, so a deleted row would quietly mean one
        // test fewer. This turns it into a build error.
        static_assert(std::size(kStatusRows) == 35);
        for (const StatusRow &r : kStatusRows)
            QTest::newRow(r.button) << QString::fromLatin1(r.button) << QString::fromLatin1(r.file)
                                    << QString::fromUtf8(r.status);
    }
    void sheetClickWritesStatus()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, file);
        QFETCH(QString, status);
        // Copies just the sheet under test, so a button that asked for another letter's file would
        // end in a notice instead of a document.
        m_assets->copyFromDist(QStringLiteral("PDF/") + file);
        click(buttonName.toLatin1().constData());

        // Compared without waiting: the status must be written by the time the click returns. The
        // document may load later, so the next check retries.
        QCOMPARE(m_window->statusText(), status);
        QTRY_VERIFY(pane()->showsDocument());
        QVERIFY(pane()->pageCount() >= 1);
        // The pane's path keeps the file's own spelling, "\Qarvel20\PDF\A.pdf", while the status
        // line for the same click says "A.PDF".
        QCOMPARE(pane()->shownPath(), QStringLiteral("\\Qarvel20\\PDF\\") + file);
        QVERIFY(m_errors->notices.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
        QVERIFY(button(buttonName.toLatin1().constData())->isChecked());
    }

    // A sheet folder and file spelled in another case on disk are still found, shown and named.
    void sheetFoundInAnyCase()
    {
        const QString folder = m_assets->driveRoot() + QStringLiteral("/Qarvel20/pdf");
        // The rename has to succeed before the copy, because folder already uses the small-letter
        // name. Afterwards the disk holds pdf/b.PDF, which differs from PDF/B.pdf in both folder
        // and file.
        QVERIFY(QDir(m_assets->driveRoot() + QStringLiteral("/Qarvel20")).rename(QStringLiteral("PDF"), QStringLiteral("pdf")));
        QVERIFY(QFile::copy(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/PDF/B.pdf"), folder + QStringLiteral("/b.PDF")));
        click("B");
        // The status keeps the program's own spelling and does not take over the one found on
        // disk.
        QCOMPARE(m_window->statusText(), QStringLiteral("   faylın yeri: \\Qarvel20\\PDF\\B.PDF"));
        QTRY_VERIFY(pane()->showsDocument());
        QVERIFY(m_errors->notices.isEmpty());
    }

    void missingSheet_data()
    {
        QTest::addColumn<QString>("before");  // shown first, or empty for nothing
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");  // what the status line still says
        // The status left behind by a successful click on A. Rows that begin with A expect it
        // unchanged after the failed click; rows that begin with nothing expect an empty status.
        const QString a = QStringLiteral("   faylın yeri: \\Qarvel20\\PDF\\A.PDF");
        QTest::newRow("letter after a letter") << "A" << "B" << "\\Qarvel20\\PDF\\B.pdf" << a;
        QTest::newRow("dotless I after a letter") << "A" << "II" << "\\Qarvel20\\PDF\\II.pdf" << a;
        QTest::newRow("letter before anything") << "" << "SS" << "\\Qarvel20\\PDF\\SS.pdf" << QString();
        QTest::newRow("sitting sheet") << "A" << "DuzOtur" << "\\Qarvel20\\PDF\\DuzOtur.pdf" << a;
        QTest::newRow("alphabet sheet") << "A" << "AZ_Elifba_Ox" << "\\Qarvel20\\PDF\\AZ_Elifba.pdf" << a;
        QTest::newRow("blank sheet") << "" << "SpeedButtonBos" << "\\Qarvel20\\PDF\\Bos.pdf" << QString();
    }
    void missingSheet()
    {
        QFETCH(QString, before);
        QFETCH(QString, buttonName);
        QFETCH(QString, path);
        QFETCH(QString, status);
        // A.pdf is put in place for every row, including those that never click it, so the sheet
        // asked for is missing while the folder is not empty.
        m_assets->copyFromDist(QStringLiteral("PDF/A.pdf"));
        if (!before.isEmpty())
            click(before.toLatin1().constData());
        click(buttonName.toLatin1().constData());

        // The trailing line break and single space belong to the message, so the whole text is
        // compared exactly.
        const QString want = QStringLiteral("Mən burada bu faylı tapmadım:\r\n\r\nI did not find the file here:\r\n\r\n")
            + path + QStringLiteral("\r\n ");
        QCOMPARE(m_errors->notices, QStringList{want});
        // Split at the line breaks this gives six parts: the first sentence, an empty line, the
        // second sentence, an empty line, the path and the final space.
        QCOMPARE(m_errors->notices.first().split(QStringLiteral("\r\n")).size(), 6);
        QCOMPARE(m_errors->noticeCaptions, QStringList{QString::fromUtf8(Program::title)});
        // By the time the box is up, the pane has already been sent to the missing path.
        QCOMPARE(m_paneAtMessage, QStringList{QStringLiteral("not found:") + path});
        // A failed click leaves the previous status in place, even though the pane has moved on to
        // the missing path. Pane and status line therefore disagree on purpose after a miss.
        QCOMPARE(m_window->statusText(), status);
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // The notice goes to the sink the window was made with, not to whatever catches failures
    // for the process at the time.
    void missingSheetNoticeGoesToTheWindowsServices()
    {
        // Created after init() has built the window, so the window already holds its services. No
        // sheet was copied, so the click on B must raise one notice.
        RecordingErrors processWide;
        click("B");
        QCOMPARE(m_errors->notices.size(), 1);
        QVERIFY(processWide.notices.isEmpty());
    }

    // The letter of the sheet shown and the chosen picture are marked in the status line's
    // yellow: the letter filled, the picture framed.
    void chosenButtonsAreMarked()
    {
        const QColor yellow(255, 255, 0);
        m_assets->copyFromDist(QStringLiteral("PDF/B.pdf"));
        // The baseline: without it, yellow already in the button's face could pass for the mark.
        QCOMPARE(colorShare(button("B"), yellow), 0.0);
        click("B");
        // A filled mark covers more than half of the button, over 800 of its 40 by 40 pixels.
        QVERIFY(colorShare(button("B"), yellow) > 0.5);
        QCOMPARE(colorShare(button("A"), yellow), 0.0);
        // DuzOtur is pressed from the start, so no click is needed. The lower bound proves that a
        // frame is there, the upper one that it is not a fill: on 92 by 50 pixels, between 460 and
        // 2300 yellow ones.
        const double frame = colorShare(button("DuzOtur"), yellow);
        QVERIFY2(frame > 0.1 && frame < 0.5, qPrintable(QString::number(frame)));
    }

    // A sheet that goes missing after it was shown is asked for again on the next click.
    void pressedLetterOpensItsSheetAgain()
    {
        const QString path = m_assets->copyFromDist(QStringLiteral("PDF/B.pdf"));
        click("B");
        const QString status = m_window->statusText();
        // Clicking the pressed button again must neither release it nor complain while the file is
        // there.
        click("B");
        QCOMPARE(m_window->statusText(), status);
        QVERIFY(button("B")->isChecked());
        QVERIFY(m_errors->notices.isEmpty());
        // Only a click that goes back to the disk can notice the removal. If a pressed button
        // ignored clicks, the notice count below would stay at zero.
        QVERIFY(QFile::remove(path));
        click("B");
        QCOMPARE(m_errors->notices.size(), 1);
        QVERIFY(button("B")->isChecked());
        QCOMPARE(m_window->statusText(), status);
    }

    // Each row gives the clicks in order and then what must be pressed in each group. No sheets
    // are copied, so the clicks on letters and sheets miss their files: pressing a button does not
    // depend on finding its sheet.
    void twoIndependentGroups_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("a letter leaves düz otur pressed") << QStringList{"B"} << QStringList{"B"} << QStringList{"DuzOtur"};
        QTest::newRow("the last letter stays") << QStringList{"B", "UU", "Z"} << QStringList{"Z"} << QStringList{"DuzOtur"};
        QTest::newRow("the pressed letter stays") << QStringList{"CC", "CC"} << QStringList{"CC"} << QStringList{"DuzOtur"};
        QTest::newRow("boş releases düz otur") << QStringList{"SpeedButtonBos"} << QStringList{} << QStringList{"SpeedButtonBos"};
        QTest::newRow("letter and picture together")
            << QStringList{"AZ_Elifba_Ox", "EE"} << QStringList{"EE"} << QStringList{"AZ_Elifba_Ox"};
        QTest::newRow("picture keeps the letter")
            << QStringList{"I", "SpeedButtonBos", "DuzOtur"} << QStringList{"I"} << QStringList{"DuzOtur"};
        // ELyazma comes last because it hides this window, and no button here could be clicked
        // after it.
        QTest::newRow("əlyazma stays pressed") << QStringList{"K", "ELyazma"} << QStringList{"K"} << QStringList{"ELyazma"};
    }
    void twoIndependentGroups()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, letters);
        QFETCH(QStringList, pictures);
        for (const QString &name : clicks)
            click(name.toLatin1().constData());
        QCOMPARE(checkedLetters(), letters);
        QCOMPARE(checkedPictures(), pictures);
    }

    void handwritingButtonSwitches()
    {
        VisibilityLog log;
        // Installed after init() has shown the window, so the log starts empty and holds only what
        // the click causes.
        m_window->installEventFilter(&log);
        m_handwriting->installEventFilter(&log);
        click("ELyazma");
        QVERIFY(m_handwriting->isVisible());
        QVERIFY(!m_window->isVisible());
        // The new window appears before the old one goes, so the program is never without a
        // visible window during the switch. The extra parentheses keep the macro from splitting
        // the braced list at its comma.
        QCOMPARE(log.events, (QStringList{"show:Form_ElYazma", "hide:Form_Cap"}));
        QVERIFY(m_errors->notices.isEmpty());
        // ELyazma sits among the sheet pictures but must not send the pane anywhere.
        QCOMPARE(pane()->showsDocument() || pane()->showsNotFound(), false);
    }

    // Hidden and shown again, the window still has its sheet, status and pressed buttons.
    void keepsStateWhileHidden()
    {
        // Both sheets are there, so T and then Bos open normally and the last one clicked is what
        // pane and status must remember.
        m_assets->copyFromDist(QStringLiteral("PDF/Bos.pdf"));
        m_assets->copyFromDist(QStringLiteral("PDF/T.pdf"));
        click("T");
        click("SpeedButtonBos");
        click("ELyazma");
        m_window->showSection();
        QCOMPARE(m_window->statusText(), QStringLiteral("   faylın yeri: \\Qarvel20\\PDF\\Bos.PDF"));
        QCOMPARE(pane()->shownPath(), QStringLiteral("\\Qarvel20\\PDF\\Bos.pdf"));
        QCOMPARE(checkedLetters(), QStringList{"T"});
        // The pressed picture is ELyazma while the pane still holds Bos: coming back does not
        // press the button of the sheet shown.
        QCOMPARE(checkedPictures(), QStringList{"ELyazma"});
    }

    void resizeMovesOnlyHandwritingButton_data()
    {
        // The expected top is half the client height, rounded down, plus 65: 741 gives 370 + 65 =
        // 435, and 742 and 743 both give 371 + 65 = 436. The width plays no part, which the wide
        // and narrow rows confirm.
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("top");
        QTest::newRow("designed 741") << QSize(900, 741) << 435;
        QTest::newRow("odd 742") << QSize(900, 742) << 436;
        QTest::newRow("odd 743") << QSize(900, 743) << 436;
        QTest::newRow("tall 1000, wide") << QSize(1400, 1000) << 565;
        QTest::newRow("short 600") << QSize(900, 600) << 365;
        QTest::newRow("narrow 640x480") << QSize(640, 480) << 305;
        QTest::newRow("full HD") << QSize(1920, 1017) << 573;
    }
    void resizeMovesOnlyHandwritingButton()
    {
        QFETCH(QSize, client);
        QFETCH(int, top);
        // Taken before the resize, by object name, so the other buttons are compared with where
        // they really were and not with a second table of numbers.
        QMap<QString, QRect> before;
        for (QWidget *w : m_window->findChildren<PictureButton *>())
            before.insert(w->objectName(), w->geometry());
        resizeClient(client.width(), client.height());

        QCOMPARE(button("ELyazma")->geometry(), QRect(3, top, 92, 50));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != QLatin1String("ELyazma"))
                QVERIFY2(button(it.key().toLatin1().constData())->geometry() == it.value(), qPrintable(it.key()));
        // The side panels reach down to the status line; the pane fills what lies between them.
        const int w = client.width(), h = client.height();
        QCOMPARE(child<Panel>("PanelCap")->geometry(), QRect(0, 0, w, h));
        // Three pixels stay free below the bar. At 900 by 741 it starts at y = 719 and is 896
        // wide.
        QCOMPARE(child<QStatusBar>("StatusBar1")->geometry(), QRect(1, h - 3 - 19, w - 4, 19));
        QCOMPARE(child<QToolBar>("ToolBar1")->geometry(), QRect(1, 3, 98, h - 6 - 19));
        QCOMPARE(child<Panel>("Panel1")->geometry(), QRect(w - 3 - 100, 3, 100, h - 6 - 19));
        // The pane begins where the tool bar ends, 1 + 98 = 99, and at a width of 900 it is 698
        // wide, which brings it to 797, exactly where Panel1 starts. A change to either side
        // panel's width must be carried into this line.
        QCOMPARE(pane()->geometry(), QRect(99, 3, w - 4 - 98 - 100, h - 6 - 19));
    }

    // The program's key preview is in place here: Escape hides this window like every other
    // section, wherever the focus is.
    void escapeHidesPrintSheets_data()
    {
        QTest::addColumn<bool>("handwriting");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("visibleAfter");
        // An empty target means the key goes to the window itself; otherwise it names a child of
        // the print sheets window.
        QTest::newRow("print sheets window") << false << QString() << false;
        QTest::newRow("print sheets letter button") << false << QStringLiteral("B") << false;
        QTest::newRow("print sheets pane") << false << QStringLiteral("WebBrowser1") << false;
        QTest::newRow("handwriting too") << true << QString() << false;
    }
    void escapeHidesPrintSheets()
    {
        QFETCH(bool, handwriting);
        QFETCH(QString, target);
        QFETCH(bool, visibleAfter);
        AppEvents::install();
        SectionWindow *window = handwriting ? m_handwriting : m_window;
        // init() shows only the print sheets window, so the handwriting row needs this before
        // Escape has anything to hide.
        window->showSection();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Targets are looked up in m_window even when the handwriting window is tested, so a
        // handwriting row has to leave its target empty.
        QWidget *w = target.isEmpty() ? window : m_window->findChild<QWidget *>(target);
        QVERIFY(w);
        // The key is sent straight to the chosen widget, whichever one has the focus. A button or
        // the pane would otherwise be first to handle it, so these rows show that Escape still
        // reaches the window.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(window->isVisible(), visibleAfter);
    }
};

QTEST_MAIN(TstPrintSheets)
#include "tst_print_sheets.moc"
