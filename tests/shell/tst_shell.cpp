#include "frame/section_window.h"
#include "app/launcher.h"
#include "app/window_set.h"
#include "controls/picture_button.h"
#include "tests/support/fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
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

void pressEscape(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &press);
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
        m_windows = new WindowSet;
    }
    void cleanup()
    {
        delete m_windows;
        m_windows = nullptr;
        endFixture();
    }

    void startUpMakesTheEightWindowsInOrder()
    {
        QCOMPARE(WindowSet::creationOrder(),
                 (QStringList{"Hauptform", "Form_Zahlen", "Form_VAXT", "Form_ElYazma", "Form_Tafel", "Form_Cap",
                              "Form_Tuelke", "Form_Info"}));
        QVERIFY(m_windows->launcher()->isVisible());
        QCOMPARE(visibleSections(), QStringList{"Form_Tafel"});
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(sectionWindow(Section::Tafel)));
        QCOMPARE(AppTitle::get(), QString::fromUtf8(THauptform::caption));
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
