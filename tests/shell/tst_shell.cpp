// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/section_window.h"
#include "app/launcher.h"
#include "app/window_set.h"
#include "content/maker.h"
#include "controls/accessible.h"
#include "controls/document_pane.h"
#include "document/client.h"
#include "controls/focus_ring.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_button.h"
#include "controls/text_line.h"
#include "controls/scaled_view.h"
#include "frame/screen_fit.h"
#include "sections/print_sheets/sheet_table.h"
#include "sections/time/month_calendar.h"
#include "sections/time/time_source.h"
#include "tests/support/fixtures.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QThreadPool>
#include <QtTest>

namespace {
const char *kSectionNames[] = {"Form_Zahlen", "Form_VAXT", "Form_ElYazma", "Form_Tafel", "Form_Cap", "Form_Tuelke", "Form_Info"};

QStringList visibleSections()
{
    QStringList names;
    for (int s = 0; s < SectionCount; ++s)
        if (SectionWindow *w = sectionWindow(Section(s)); w && w->isVisible())
            names << w->objectName();
    return names;
}

void sendEscape(QWidget *target, QEvent::Type type, bool autoRepeat, quint64 timestamp = 0)
{
    QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), autoRepeat);
    key.setTimestamp(timestamp);
    QApplication::sendEvent(target, &key);
}

// A whole key stroke, as a keyboard gives it: press, then release.
void pressEscape(QWidget *target)
{
    sendEscape(target, QEvent::KeyPress, false);
    sendEscape(target, QEvent::KeyRelease, false);
}
} // namespace

// The whole window set is under test, so the fixture's own window stays empty.
class TstShell : public QObject, public SectionFixture<SectionWindow> {
    Q_OBJECT
    WindowSet *m_windows = nullptr;

private slots:
    void init()
    {
        startFixture();
        m_windows = new WindowSet(m_services);
        // The hidden sections are finished after the board's first frame.
        QTRY_VERIFY(m_windows->allBuilt());
    }
    void cleanup()
    {
        delete m_windows;
        m_windows = nullptr;
        endFixture();
    }

    // Capped while the board is built and first drawn, the picture threads are all there again
    // for the hover pictures and the hidden sections.
    void picturesDecodeOnEveryCoreOnceTheBoardIsDrawn()
    {
        QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());
    }

    void startUpMakesTheEightWindowsInOrder()
    {
        QCOMPARE(WindowSet::creationOrder(),
                 (QStringList{"Hauptform", "Form_Zahlen", "Form_VAXT", "Form_ElYazma", "Form_Tafel", "Form_Cap",
                              "Form_Tuelke", "Form_Info"}));
        QVERIFY(m_windows->launcher()->isVisible());
        QCOMPARE(visibleSections(), QStringList{"Form_Tafel"});
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(sectionWindow(Section::Tafel)));
        QCOMPARE(AppTitle::get(), QString::fromUtf8(Program::title));
    }

    // No document process runs at start; the pointer or the focus coming to the button that opens
    // a window with a document pane starts that pane's, before the window is opened.
    void aDocumentProcessStartsAsItsWindowIsApproached_data()
    {
        QTest::addColumn<int>("section"); // whose pane
        QTest::addColumn<int>("from");    // the window holding the button, -1 for the launcher
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("focus"); // else the pointer
        QTest::newRow("pointer on the rhyme's launcher button") << int(Section::Tuelke) << -1 << "SpeedButtonTULKU" << false;
        QTest::newRow("focus on the rhyme's launcher button") << int(Section::Tuelke) << -1 << "SpeedButtonTULKU" << true;
        QTest::newRow("pointer on handwriting's print button") << int(Section::Cap) << int(Section::ElYazma) << "Cap" << false;
        QTest::newRow("focus on handwriting's print button") << int(Section::Cap) << int(Section::ElYazma) << "Cap" << true;
    }
    void aDocumentProcessStartsAsItsWindowIsApproached()
    {
        QFETCH(int, section);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(bool, focus);
        const auto pane = [](Section s) { return sectionWindow(s)->findChild<DocumentPane *>(); };
        QVERIFY(pane(Section::Tuelke) && pane(Section::Cap));
        QCoreApplication::processEvents();
        QCOMPARE(pane(Section::Tuelke)->client()->processId(), 0);
        QCOMPARE(pane(Section::Cap)->client()->processId(), 0);
        QWidget *window = from < 0 ? static_cast<QWidget *>(m_windows->launcher()) : sectionWindow(Section(from));
        if (from >= 0)
            sectionWindow(Section(from))->showSection();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *b = window->findChild<PictureButton *>(button);
        QVERIFY(b);
        if (focus) {
            window->activateWindow();
            b->setFocus(Qt::TabFocusReason);
        } else {
            // The window system tells a widget the pointer has come before any move over it.
            const QPointF middle = QRectF(b->rect()).center();
            QEnterEvent enter(middle, middle, b->mapToGlobal(middle));
            QApplication::sendEvent(b, &enter);
            Mouse::move(b);
        }
        QTRY_VERIFY(pane(Section(section))->client()->processId() > 0);
        QVERIFY(!sectionWindow(Section(section))->isVisible());
        const Section other = Section(section) == Section::Cap ? Section::Tuelke : Section::Cap;
        QCOMPARE(pane(other)->client()->processId(), 0);
        if (!focus)
            Mouse::leave(b);
    }

    // Every section speaks, opens links and finds its files through what the window set was
    // given, and reaches the others through the program's one list of windows.
    void everySectionIsMadeWithTheServices()
    {
        for (int i = 0; i < SectionCount; ++i) {
            const SectionWindow *w = sectionWindow(Section(i));
            QVERIFY(w);
            const Services &given = w->services();
            QCOMPARE(given.sound, static_cast<SoundService *>(m_sound));
            QCOMPARE(given.opener, static_cast<ExternalOpener *>(m_opener));
            QCOMPARE(given.roots.workDir(), m_assets->workDir());
            QVERIFY(given.sections);
            QCOMPARE(given.sections->window(Section::Cap), sectionWindow(Section::Cap));
        }
    }

    // Only the board is built before its first frame; the hidden sections follow in their order,
    // and one opened before its turn comes whole, with the state its creation step gives it.
    void hiddenSectionsFollowTheBoard_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("numbers") << int(Section::Zahlen);
        QTest::newRow("time") << int(Section::Vaxt);
        QTest::newRow("handwriting") << int(Section::ElYazma);
        QTest::newRow("print sheets") << int(Section::Cap);
        QTest::newRow("rhyme") << int(Section::Tuelke);
        QTest::newRow("info") << int(Section::Info);
    }
    void hiddenSectionsFollowTheBoard()
    {
        QFETCH(int, section);
        delete m_windows;
        m_errors->reasons.clear();
        m_windows = new WindowSet(m_services); // the event loop has not run since
        for (int s = 0; s < SectionCount; ++s)
            QCOMPARE(sectionWindow(Section(s))->contentsBuilt(), Section(s) == Section::Tafel);
        QVERIFY(m_errors->reasons.isEmpty()); // no hidden creation step has run
        SectionWindow *w = sectionWindow(Section(section));
        w->showSection();
        QVERIFY(w->contentsBuilt());
        switch (Section(section)) {
        case Section::Vaxt: {
            auto *calendar = findChildOrDie<MonthCalendar>(w, "MonthCalendar1");
            QCOMPARE(calendar->yearShown(), 2013);
            QCOMPARE(calendar->monthShown(), 9);
            QCOMPARE(calendar->selectedDate(), QDate(2013, 9, 16));
            const TimeSource &time = m_services.time ? *m_services.time : Vaxt::systemTime();
            QCOMPARE(findChildOrDie<Label>(w, "LabelDatum")->text(), Vaxt::dateLine(time.now().date(), time.region()));
            QCOMPARE(findChildOrDie<TextLine>(w, "RichEdit1")->text(), QStringLiteral("1 il"));
            break;
        }
        case Section::Zahlen:
            QCOMPARE(findChildOrDie<TextLine>(w, "TextZiffern")->text(), QStringLiteral("1 2 3 . . ."));
            break;
        case Section::ElYazma:
            // Its creation step has run, as far as the start picture missing here lets it.
            QVERIFY(m_errors->reasons.join(QLatin1Char('\n')).contains(QStringLiteral("IMAGE\\A.jpg")));
            findChildOrDie<QWidget>(w, "SpeedButtonA");
            break;
        case Section::Cap:
            QVERIFY(findChildOrDie<PictureButton>(w, PrintSheets::kGeneral[0].button)->isChecked());
            break;
        case Section::Tuelke:
            findChildOrDie<QWidget>(w, "WebBrowserTulku");
            break;
        default:
            QVERIFY(findChildOrDie<QTimer>(w, "Timer1")->isActive());
            break;
        }
        QTRY_VERIFY(m_windows->allBuilt());
        // The creation steps that fail here (no pictures in the folder) ran in creation order,
        // but for the section opened first.
        const QString errors = m_errors->reasons.join(QLatin1Char('\n'));
        const qsizetype time = errors.indexOf(QStringLiteral("image\\AY.jpg"));
        const qsizetype handwriting = errors.indexOf(QStringLiteral("IMAGE\\A.jpg"));
        QVERIFY2(time >= 0 && handwriting >= 0, qPrintable(errors));
        QCOMPARE(time < handwriting, Section(section) != Section::ElYazma);
    }

    void launcherLeft_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("left");
        QTest::newRow("1920") << 1920 << 575;
        QTest::newRow("1366") << 1366 << 298;
        QTest::newRow("odd 1025") << 1025 << 127;
        QTest::newRow("narrow 700, truncated toward zero") << 700 << -35;
        QTest::newRow("narrow 769") << 769 << 0;
    }
    void launcherLeft()
    {
        QFETCH(int, screen);
        QFETCH(int, left);
        QCOMPARE(THauptform::leftFor(screen), left);
        QCOMPARE(SectionWindow::centredLeft(screen, 916), (screen - 916) / 2);
    }

    void sectionButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TAFEL") << 0 << "Form_Tafel";
        QTest::newRow("ELYAZMA") << 1 << "Form_ElYazma";
        QTest::newRow("ZAHLEN") << 2 << "Form_Zahlen";
        QTest::newRow("Vaxt") << 3 << "Form_VAXT";
        QTest::newRow("TULKU") << 4 << "Form_Tuelke";
        QTest::newRow("INFO") << 5 << "Form_Info";
    }
    void sectionButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, shown);
        for (int first = 0; first < 6; ++first) {
            // Print sheets open (it has no launcher button), then another section, then the chosen one.
            sectionWindow(Section::Cap)->showSection();
            m_windows->launcher()->button(first)->click();
            m_windows->launcher()->button(button)->click();
            QCOMPARE(visibleSections(), QStringList{shown});
        }
        m_windows->launcher()->button(button)->click(); // again: still the one visible
        QCOMPARE(visibleSections(), QStringList{shown});
    }

    // F6 from a section puts the focus on its launcher button (the print sheets on the
    // handwriting button), Return there opens it again, and F6 on the launcher goes back.
    void f6ToTheLauncherAndBack_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("button");
        QTest::newRow("board") << int(Section::Tafel) << 0;
        QTest::newRow("handwriting") << int(Section::ElYazma) << 1;
        QTest::newRow("numbers") << int(Section::Zahlen) << 2;
        QTest::newRow("time") << int(Section::Vaxt) << 3;
        QTest::newRow("rhyme") << int(Section::Tuelke) << 4;
        QTest::newRow("info") << int(Section::Info) << 5;
        QTest::newRow("print sheets") << int(Section::Cap) << 1;
    }
    void f6ToTheLauncherAndBack()
    {
        QFETCH(int, section);
        QFETCH(int, button);
        THauptform *launcher = m_windows->launcher();
        SectionWindow *w = sectionWindow(Section(section));
        for (int s = 0; s < SectionCount; ++s)
            if (s != section)
                sectionWindow(Section(s))->closeSection();
        w->showSection();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(launcher));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(launcher->button(button)));
        QVERIFY(FocusRing::shown());
        QTest::keyClick(launcher->focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        QCOMPARE(visibleSections(), QStringList{w->objectName()});
        // Return on the launcher's button opens its section, as a click does.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(launcher));
        // One button over (never onto the switch-off button), and Return opens that section.
        const int other = button == 0 ? 1 : button - 1;
        QTest::keyClick(launcher->focusWidget(), button == 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(launcher->button(other)));
        QTest::keyClick(launcher->focusWidget(), Qt::Key_Return);
        const char *opened[] = {"Form_Tafel", "Form_ElYazma", "Form_Zahlen", "Form_VAXT", "Form_Tuelke", "Form_Info"};
        QCOMPARE(visibleSections(), QStringList{QString::fromLatin1(opened[other])});
    }

    // With keys in use the focus does what the resting pointer does, and the mouse undoes it.
    void focusDoesWhatThePointerDoes_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");     // a button pressed first, to show the control
        QTest::addColumn<QString>("text");      // the text line that answers
        QTest::addColumn<QString>("focused");   // what it reads while the control has the focus
        QTest::addColumn<QString>("shown");     // a panel the focus shows
        QTest::newRow("tile letter") << int(Section::Tafel) << "LabelB" << "" << "TextName" << "balıq" << "Panel7";
        QTest::newRow("tile picture") << int(Section::Tafel) << "ImageZ" << "" << "TextName" << "zürafə" << "Panel7";
        QTest::newRow("clock square") << int(Section::Vaxt) << "Shape1315" << "SpeedButtonvaxt" << "RichEdit1" << " saat 13:15 " << "";
    }
    void focusDoesWhatThePointerDoes()
    {
        QFETCH(int, section);
        QFETCH(QString, control);
        QFETCH(QString, opens);
        QFETCH(QString, text);
        QFETCH(QString, focused);
        QFETCH(QString, shown);
        SectionWindow *w = sectionWindow(Section(section));
        w->showSection();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        if (!opens.isEmpty())
            w->findChild<QAbstractButton *>(opens)->click();
        auto *c = w->findChild<QWidget *>(control);
        auto *line = w->findChild<TextLine *>(text);
        QVERIFY(c && line);
        QWidget *pane = shown.isEmpty() ? nullptr : w->findChild<QWidget *>(shown);
        const QString before = line->text();
        FocusRing::setShown(false);
        c->setFocus(Qt::OtherFocusReason); // as the window's activation gives it: nothing shows
        QCOMPARE(line->text(), before);
        QVERIFY(!pane || pane->isHidden());
        FocusRing::setShown(true); // a key: the focused control shows what the pointer would
        QCOMPARE(line->text(), focused);
        QVERIFY(!pane || pane->isVisible());
        FocusRing::setShown(false); // the mouse
        QVERIFY(!pane || pane->isHidden());
        QVERIFY(c->hasFocus());
    }

    void f6WithNoSectionOpenStaysOnTheLauncher()
    {
        THauptform *launcher = m_windows->launcher();
        for (int s = 0; s < SectionCount; ++s)
            sectionWindow(Section(s))->closeSection();
        launcher->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(launcher));
        QTest::keyClick(launcher, Qt::Key_F6);
        QVERIFY(visibleSections().isEmpty());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(launcher));
    }

    // Keys that move or press turn keyboard use on; typed letters and Space do not, and the
    // mouse turns it off again.
    void keyboardUse_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("on");
        QTest::newRow("tab") << int(Qt::Key_Tab) << true;
        QTest::newRow("shift tab") << int(Qt::Key_Backtab) << true;
        QTest::newRow("arrow") << int(Qt::Key_Right) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("space") << int(Qt::Key_Space) << false;
    }
    void keyboardUse()
    {
        QFETCH(int, key);
        QFETCH(bool, on);
        SectionWindow *board = sectionWindow(Section::Tafel);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(board));
        FocusRing::setShown(false);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key(key));
        QCOMPARE(FocusRing::shown(), on);
        FocusRing::setShown(true);
        QTest::mouseMove(board, QPoint(450, 720));
        QTest::mouseMove(board, QPoint(451, 720));
        QVERIFY(!FocusRing::shown());
    }

    // The links stay blue, and readable on their panel at rest and under the pointer.
    void linksReadable_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("hovered");
        for (const char *l : {"LabelEmail", "LabelDalvoEU"}) {
            QTest::addRow("%s", l) << QString::fromLatin1(l) << false;
            QTest::addRow("%s hovered", l) << QString::fromLatin1(l) << true;
        }
    }
    void linksReadable()
    {
        QFETCH(QString, link);
        QFETCH(bool, hovered);
        SectionWindow *info = sectionWindow(Section::Info);
        auto *l = info->findChild<Label *>(link);
        auto *panel = info->findChild<Panel *>(QStringLiteral("PanelVersion"));
        QVERIFY(l && panel);
        if (hovered)
            Mouse::move(l);
        const QColor text = bgr(l->textColor());
        QVERIFY2(contrastRatio(text, bgr(panel->color())) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), bgr(panel->color()).name())
                                .arg(contrastRatio(text, bgr(panel->color())))));
        if (!hovered)
            QVERIFY2(text.blue() > text.red() && text.blue() > text.green(), "the link is no longer blue");
        Mouse::leave(l);
    }

    void escapeAndCloseHideOnlyThatSection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("byEscape");
        for (int s = 0; s < 7; ++s) {
            QTest::addRow("%s escape", kSectionNames[s]) << s << true;
            QTest::addRow("%s close box", kSectionNames[s]) << s << false;
        }
    }
    void escapeAndCloseHideOnlyThatSection()
    {
        QFETCH(int, section);
        QFETCH(bool, byEscape);
        SectionWindow *w = sectionWindow(Section(section));
        for (int s = 0; s < 7; ++s)
            sectionWindow(Section(s))->closeSection();
        w->showSection();
        if (byEscape) {
            // Also while one of its controls has the focus: the key goes to the deepest child.
            QWidget *deepest = w;
            const auto kids = w->findChildren<QWidget *>();
            if (!kids.isEmpty())
                deepest = kids.last();
            pressEscape(deepest);
        } else {
            w->close();
        }
        QVERIFY(!w->isVisible());
        QVERIFY(m_windows->launcher()->isVisible());
        QVERIFY(visibleSections().isEmpty());
        QCOMPARE(m_errors->reasons.filter(QStringLiteral("Escape")).size(), 0);
    }

    void captions_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("caption");
        const QString tail = QStringLiteral("QARVEL (Qarvel) version 2.0") + QString(43, QLatin1Char(' ')) + QStringLiteral("www.qarvel.example");
        const QString gap(42, QLatin1Char(' '));
        QTest::newRow("numbers") << 0 << QStringLiteral("1 2 3 . . .") + gap + tail;
        QTest::newRow("time") << 1 << QStringLiteral("Vaxt") + gap + tail;
        QTest::newRow("handwriting") << 2 << QString::fromUtf8("Əlyazma") + gap + tail;
        QTest::newRow("board, 40 blanks") << 3 << QString::fromUtf8("ABC lövhə") + QString(40, QLatin1Char(' ')) + tail;
        QTest::newRow("print sheets") << 4 << QString::fromUtf8("Çap") + gap + tail;
        QTest::newRow("rhyme") << 5 << QString::fromUtf8("Tülkü") + gap + tail;
        QTest::newRow("info") << 6 << QString::fromUtf8("İnfo") + gap + tail;
    }
    void captions()
    {
        QFETCH(int, section);
        QFETCH(QString, caption);
        QCOMPARE(sectionWindow(Section(section))->windowTitle(), caption);
        QCOMPARE(m_windows->launcher()->windowTitle(),
                 QString::fromUtf8("QARVEL uşaqlar üçün Azərbaycan əlifbası - QARVEL the Azerbaijani alphabet for children"));
    }

    void resizeCentring_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("panel");
        QTest::newRow("board designed") << 3 << QSize(900, 741) << QPoint(1, 0);
        QTest::newRow("numbers designed") << 0 << QSize(900, 741) << QPoint(0, 0);
        QTest::newRow("board maximised") << 3 << QSize(1920, 1050) << QPoint(511, 155);
        QTest::newRow("info maximised odd") << 6 << QSize(1365, 767) << QPoint(232, 13);
        QTest::newRow("time narrower than the panel") << 1 << QSize(700, 741) << QPoint(-100, 0);
        QTest::newRow("handwriting small laptop") << 2 << QSize(1366, 700) << QPoint(233, -20);
        QTest::newRow("board narrower, odd halves") << 3 << QSize(701, 741) << QPoint(-99, 0);
    }
    void resizeCentring()
    {
        QFETCH(int, section);
        QFETCH(QSize, client);
        QFETCH(QPoint, panel);
        SectionWindow *w = sectionWindow(Section(section));
        w->showSection();
        w->resize(client);
        QCOMPARE(w->panelPosition(), panel);
        w->resize(900, 741); // restoring puts it back
        QCOMPARE(w->panelPosition(), QPoint(section == 3 ? 1 : 0, 0));
    }

    void fillingPanelsFollowTheClient_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("print sheets") << 4;
        QTest::newRow("rhyme") << 5;
    }
    void fillingPanelsFollowTheClient()
    {
        QFETCH(int, section);
        SectionWindow *w = sectionWindow(Section(section));
        w->showSection();
        for (QSize s : {QSize(900, 741), QSize(1500, 900), QSize(600, 400)}) {
            w->resize(s);
            QCOMPARE(w->mainPanel()->geometry(), QRect(QPoint(0, 0), s));
        }
    }

    // The press that hides a section, then its repeats in the launcher: marked as repeats,
    // unmarked with no release between, or, as a busy machine gets them, unmarked release and
    // press pairs at one server time. Only a fresh stroke ends the program.
    void heldEscapeNeverEndsTheProgram_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("releases");
        QTest::newRow("marked repeat") << true << false;
        QTest::newRow("unmarked repeat") << false << false;
        QTest::newRow("unmarked release and press pairs") << false << true;
    }
    void heldEscapeNeverEndsTheProgram()
    {
        QFETCH(bool, marked);
        QFETCH(bool, releases);
        THauptform *l = m_windows->launcher();
        SectionWindow *board = sectionWindow(Section::Tafel);
        board->showSection();
        sendEscape(board, QEvent::KeyPress, false, 1000);
        QVERIFY(!board->isVisible());
        for (int i = 0; i < 5; ++i) {
            const quint64 at = 1660 + 40 * i;
            if (releases)
                sendEscape(l->button(2), QEvent::KeyRelease, marked, at);
            sendEscape(l->button(2), QEvent::KeyPress, marked, at);
        }
        QVERIFY(!(l->windowState() & Qt::WindowMinimized));
        QVERIFY(l->isVisible());
        sendEscape(l, QEvent::KeyRelease, false);
        QTimer::singleShot(0, l, [l] { pressEscape(l->button(2)); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Minimised through the window manager, a section comes back from its launcher button in the
    // state it had; the launcher comes back by itself.
    void minimisedWindowsComeBack_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void minimisedWindowsComeBack()
    {
        QFETCH(bool, maximised);
        THauptform *l = m_windows->launcher();
        SectionWindow *board = sectionWindow(Section::Tafel);
        if (maximised)
            board->setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(board->windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        board->setWindowState(board->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(board->windowState() & Qt::WindowMinimized);
        l->button(0)->click();
        QTRY_COMPARE(board->windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        QVERIFY(board->isVisible());

        l->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!(l->windowState() & Qt::WindowMinimized));
        QVERIFY(l->isVisible());
    }

    // Where the designed windows fit the available area they keep their designed places, centred
    // by the frames the window manager draws; elsewhere both are drawn smaller by one factor and
    // fitted into the area, the launcher at its top and the section below it.
    void screenLayout_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("launcherFrame");
        QTest::addColumn<QMargins>("sectionFrame");
        QTest::addColumn<bool>("designed");
        QTest::addColumn<QPoint>("launcher"); // checked for designed rows
        QTest::addColumn<QPoint>("section");
        const QRect fullHd(0, 0, 1920, 1080), laptop(0, 0, 1366, 768);
        const QMargins obL(1, 20, 1, 1), obS(1, 20, 1, 5), dL = ScreenFit::DesignedLauncherFrame,
                       dS = ScreenFit::DesignedSectionFrame;
        QTest::newRow("1920x1080, designed frames") << fullHd << fullHd << dL << dS << true << QPoint(575, 10)
                                                    << QPoint(502, 164);
        QTest::newRow("1920x1080, real frames") << fullHd << fullHd << obL << obS << true << QPoint(577, 10)
                                                << QPoint(509, 164);
        QTest::newRow("1920x1080, panel at the bottom") << fullHd << QRect(0, 0, 1920, 1040) << obL << obS << true
                                                        << QPoint(577, 10) << QPoint(509, 164);
        QTest::newRow("1920x1080, panel at the top") << fullHd << QRect(0, 32, 1920, 1048) << obL << obS << false
                                                     << QPoint() << QPoint();
        QTest::newRow("1366x768") << laptop << laptop << obL << obS << false << QPoint() << QPoint();
        QTest::newRow("1366x768, panel at the bottom") << laptop << QRect(0, 0, 1366, 728) << obL << obS << false
                                                       << QPoint() << QPoint();
        QTest::newRow("1920x1080 at desktop scale 1.25") << QRect(0, 0, 1536, 864) << QRect(0, 0, 1536, 864) << obL
                                                         << obS << false << QPoint() << QPoint();
        QTest::newRow("1920x1080 at desktop scale 1.5") << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << obL
                                                        << obS << false << QPoint() << QPoint();
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << dL << dS << false
                                  << QPoint() << QPoint();
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 768) << obL
                                                    << obS << false << QPoint() << QPoint();
    }
    void screenLayout()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QMargins, launcherFrame);
        QFETCH(QMargins, sectionFrame);
        QFETCH(bool, designed);
        const ScreenFit::Layout l = ScreenFit::layoutFor(screen, available, launcherFrame, sectionFrame);
        QCOMPARE(l.designed, designed);
        if (designed) {
            QFETCH(QPoint, launcher);
            QFETCH(QPoint, section);
            QCOMPARE(l.scale, 1.0);
            QCOMPARE(l.launcher, launcher);
            QCOMPARE(l.section, section);
            QCOMPARE(l.launcherClient, QSize(764, 117));
            QCOMPARE(l.sectionClient, QSize(900, 741));
            return;
        }
        QVERIFY(l.scale <= 1.0);
        QVERIFY(l.scale > 0.5);
        // One factor for both windows and both directions.
        QVERIFY(qAbs(l.launcherClient.width() - 764 * l.scale) <= 0.5);
        QVERIFY(qAbs(l.launcherClient.height() - 117 * l.scale) <= 0.5);
        QVERIFY(qAbs(l.sectionClient.width() - 900 * l.scale) <= 0.5);
        QVERIFY(qAbs(l.sectionClient.height() - 741 * l.scale) <= 0.5);
        const QRect outerL(l.launcher, l.launcherClient.grownBy(launcherFrame));
        const QRect outerS(l.section, l.sectionClient.grownBy(sectionFrame));
        QVERIFY2(available.contains(outerL), qPrintable(QStringLiteral("launcher %1,%2").arg(outerL.x()).arg(outerL.y())));
        QVERIFY2(available.contains(outerS), qPrintable(QStringLiteral("section bottom %1").arg(outerS.bottom())));
        QVERIFY(outerL.bottom() < outerS.top());
        QVERIFY(outerL.top() - available.top() < 12);
        // Nearly all the height is used: the factor is not smaller than it needs to be.
        QVERIFY(l.scale == 1.0 || available.bottom() - outerS.bottom() < 12
                || available.width() - outerS.width() < 24);
        QVERIFY(qAbs((outerL.left() - available.left()) - (available.right() - outerL.right())) <= 1);
        QVERIFY(qAbs((outerS.left() - available.left()) - (available.right() - outerS.right())) <= 1);
    }

    // Drawn smaller, the controls keep their designed geometry, and the pointer finds them where
    // they are drawn.
    void scaledWindowsAreHitWhereTheyAreDrawn()
    {
        const double scale = 0.8;
        THauptform *l = m_windows->launcher();
        l->setContentScale(scale);
        QCOMPARE(l->size(), QSize(611, 94));
        QCOMPARE(l->button(2)->geometry(), QRect(224, 6, 100, 100));
        auto *view = l->findChild<ScaledView *>();
        QVERIFY(view);
        // The numbers button, third from the left: its middle at 2 + 224 + 50, 3 + 6 + 50.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          (QPointF(2 + 224 + 50, 3 + 6 + 50) * scale).toPoint() - view->pos());
        QTRY_COMPARE(visibleSections(), QStringList{"Form_Zahlen"});

        SectionWindow *board = sectionWindow(Section::Tafel);
        board->setContentScale(scale);
        board->resize(board->scaledClientSize());
        board->showSection();
        QCOMPARE(board->scaledClientSize(), QSize(720, 593));
        QCOMPARE(board->mainPanel()->size(), QSize(899, 741));
        QCOMPARE(board->panelPosition(), QPoint(1, 0)); // the centring rule, as at the designed size
        auto *boardView = board->findChild<ScaledView *>();
        QVERIFY(boardView);
        QCOMPARE(boardView->size(), QSize(719, 593));
        // The label of B (second tile of the first row) is under the pointer at its scaled place.
        QWidget *b = board->mainPanel()->findChild<QWidget *>(QStringLiteral("LabelB"));
        QVERIFY(b);
        const QPoint designed = b->mapTo(board->mainPanel(), b->rect().center());
        QVERIFY(QTest::qWaitForWindowExposed(board));
        QTest::mouseMove(boardView->viewport(), (QPointF(designed) * scale).toPoint() + QPoint(3, 0));
        QTest::mouseMove(boardView->viewport(), (QPointF(designed) * scale).toPoint());
        QTRY_VERIFY(board->mainPanel()->findChild<QWidget *>(QStringLiteral("Panel7"))->isVisible());
    }

    // Drawn smaller, the keys move the focus as at the designed size: Tab comes round from the
    // last control to the first, and the arrows follow the grid as the controls lie on screen.
    void keysInWindowsDrawnSmaller_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("window"); // a section, or -1 for the launcher
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        for (double scale : {1.0, 0.8}) {
            const QByteArray at = scale == 1.0 ? " at the designed size" : " drawn smaller";
            QTest::newRow("board: Tab after Z" + at) << scale << int(Section::Tafel) << "ImageZ" << int(Qt::Key_Tab) << "LabelA";
            QTest::newRow("board: Shift+Tab before A" + at) << scale << int(Section::Tafel) << "LabelA" << int(Qt::Key_Backtab) << "ImageZ";
            QTest::newRow("board: right from A" + at) << scale << int(Section::Tafel) << "LabelA" << int(Qt::Key_Right) << "LabelB";
            // A click moves no focus: Tab after it, before any other key, goes to the first control,
            // or the second where showing the window gave the first its focus.
            QTest::newRow("board: Tab after a click on D" + at) << scale << int(Section::Tafel) << "click LabelD" << int(Qt::Key_Tab) << "LabelA|ImageA";
            QTest::newRow("handwriting: Tab after a click on B" + at) << scale << int(Section::ElYazma) << "click SpeedButtonB" << int(Qt::Key_Tab) << "SpeedButtonO|SpeedButtonU";
            QTest::newRow("handwriting: Tab after the print button" + at) << scale << int(Section::ElYazma) << "Cap" << int(Qt::Key_Tab) << "SpeedButtonO";
            QTest::newRow("launcher: left from the first button" + at) << scale << -1 << "SpeedButtonTAFEL" << int(Qt::Key_Left) << "SpeedButtonTAFEL";
            QTest::newRow("launcher: right from the info button" + at) << scale << -1 << "SpeedButtonINFO" << int(Qt::Key_Right) << "SpeedButtonEND";
        }
    }
    void keysInWindowsDrawnSmaller()
    {
        QFETCH(double, scale);
        QFETCH(int, window);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QWidget *w = nullptr;
        if (window < 0) {
            THauptform *l = m_windows->launcher();
            l->setContentScale(scale);
            l->activateWindow();
            w = l;
        } else {
            SectionWindow *s = sectionWindow(Section(window));
            s->setContentScale(scale);
            s->resize(s->scaledClientSize());
            s->showSection();
            w = s;
        }
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(w->findChild<ScaledView *>() != nullptr, scale != 1.0);
        // Drawn smaller, the controls live in the view's scene, no longer under the window.
        QWidget *root = w->findChild<ScaledView *>() ? w->findChild<ScaledView *>()->content() : w;
        const bool click = from.startsWith(QLatin1String("click "));
        auto *start = root->findChild<QWidget *>(click ? from.mid(6) : from);
        QList<QWidget *> targets;
        for (const QString &name : to.split(QLatin1Char('|')))
            targets << root->findChild<QWidget *>(name);
        QVERIFY(start && !targets.contains(nullptr));
        if (!click) {
            start->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(start->hasFocus());
        } else if (root == w) {
            Mouse::click(start);
        } else {
            // Where the control is drawn, through the view.
            auto *view = w->findChild<ScaledView *>();
            const QPoint at = (QPointF(start->mapTo(root, start->rect().center())) * scale).toPoint();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        // The key goes where the keyboard sends it: to the window's focus, the view when drawn smaller.
        QWidget *keys = root == w ? QApplication::focusWidget() : w->findChild<ScaledView *>();
        QTest::keyClick(keys, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(std::any_of(targets.begin(), targets.end(), [](QWidget *t) { return t->hasFocus(); }), qPrintable(QStringLiteral("the focus is on %1").arg(
            start->window()->focusWidget() ? start->window()->focusWidget()->objectName() : QStringLiteral("nothing"))));
    }

    void endingMinimisesFirstAndExitsWithZero_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("switch-off button") << 0;
        QTest::newRow("Escape in the launcher") << 1;
        QTest::newRow("close box") << 2;
    }
    void endingMinimisesFirstAndExitsWithZero()
    {
        QFETCH(int, way);
        THauptform *l = m_windows->launcher();
        QTimer::singleShot(0, l, [l, way] {
            if (way == 0)
                l->button(6)->click();
            else if (way == 1)
                pressEscape(l->button(2));
            else
                l->close();
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // a hang fails, not blocks
        const int rc = QCoreApplication::exec();
        QCOMPARE(rc, 0);
        QVERIFY(l->windowState() & Qt::WindowMinimized);
    }
};

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
