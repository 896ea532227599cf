// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/numbers/zahlen.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/text_line.h"
#include "tests/support/keys.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/section_fixture.h"

#include <QButtonGroup>
#include <QScreen>
#include <QtTest>

namespace {

// The index in this list is the column number k used by ruleHeight() and coverHeights(), and by
// the left edges in coversSitOverTheirColumns_data(). Changing the order here shifts every
// expected height.
const char *const kCoverNames[10] = {"Image110bl",  "Image1120bl", "Image2130bl", "Image3140bl", "Image4150bl",
                                     "Image5160bl", "Image6170bl", "Image7180bl", "Image8190bl", "Image91100bl"};

// The 40 buttons in their reading order: the left column top to bottom, then the right one.
const char *const kButtonOrder[40] = {
    "SB0",  "SB1",  "SB2",  "SB3",  "SB4",  "SB5",  "SB6",  "SB7",  "SB8",  "SB9",  "SB10",  "SB11",   "SB12",   "SB13",
    "SB14", "SB15", "SB16", "SB17", "SB18", "SB19", "SB20", "SB21", "SB22", "SB23", "SB24",  "SB25",   "SB26",   "SB27",
    "SB28", "SB29", "SB30", "SB40", "SB50", "SB60", "SB70", "SB80", "SB90", "SB100", "SB1000", "SBPlus"};

// Expected height of the cover over column k when n is chosen. A column stands for ten units, so
// each unit that n has beyond 10 * k takes 60 off a full cover of 600.
int ruleHeight(int n, int k)
{
    // The clamp to 0..10 keeps a column between fully covered and fully open. For n = 23, columns
    // 0 and 1 give 0, column 2 gives 600 - 60 * 3 = 420, and columns 3 to 9 stay at 600. Both 100
    // and 1000 open all ten columns.
    return 600 - 60 * std::min(10, std::max(0, n - 10 * k));
}

// QImage comparison also depends on the pixel format, so both sides of a comparison go through
// here first. Otherwise a picture loaded from a file and a grabbed one could differ although they
// look alike.
QImage argb(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Drives the numbers window through its widgets and checks what they show, which sounds were asked
// for and which errors were reported. Qt Test runs init() and cleanup() around each test function
// and each data row, so every case starts from a newly opened window and no test may rely on
// clicks made in another.
class TstNumbers : public QObject, protected SectionFixture<TForm_Zahlen> {
    Q_OBJECT
    PictureButton *button(const char *name) const { return child<PictureButton>(name); }
    PictureBox *box(const char *name) const { return child<PictureBox>(name); }
    // Shows the chosen number in digits, while wordBox() shows it in words with a space on either
    // side.
    TextLine *digitsBox() const { return child<TextLine>("LabelZiffern"); }
    TextLine *wordBox() const { return child<TextLine>("TextZiffern"); }
    QList<int> coverHeights() const
    {
        QList<int> h;
        for (const char *name : kCoverNames)
            h << box(name)->height();
        return h;
    }
    // Expected counterpart of coverHeights(), in the same column order, so that one comparison
    // checks all ten covers.
    static QList<int> ruleHeights(int n)
    {
        QList<int> h;
        for (int k = 0; k < 10; ++k)
            h << ruleHeight(n, k);
        return h;
    }
    void click(const char *name) { Mouse::click(button(name)); }
    // Left of a window centred on the screen by its outer width, truncating.
    int centredLeft() const
    {
        // The frame width counts the window borders too, which matches x(), also measured at the
        // outer frame. Integer division drops a half pixel.
        return (m_window->screen()->geometry().width() - m_window->frameGeometry().width()) / 2;
    }
    QImage digitPicture(int n) const
    {
        // Reads the working copy that init() made, not the distribution folder, so it gives a null
        // image once a test has removed the file.
        return argb(QImage(m_assets->workDir() + QStringLiteral("/IMAGE/%1.gif").arg(n)));
    }

private slots:
    void init()
    {
        // The fixture has to start first because m_assets is used right after it. The ten digit
        // pictures are copied before the window opens, so they are in place for the first click.
        startFixture();
        for (int n = 0; n < 10; ++n)
            m_assets->copyFromDist(QStringLiteral("IMAGE/%1.gif").arg(n));
        openWindow();
    }
    void cleanup() { endFixture(); }

    void startsWithEverythingCovered()
    {
        QCOMPARE(coverHeights(), ruleHeights(0));
        QCOMPARE(digitsBox()->text(), QString());
        QCOMPARE(wordBox()->text(), QStringLiteral("1 2 3 . . ."));
        QVERIFY(box("ImagePlus")->isVisible());
        // The box is visible from the start but holds no picture until a digit is chosen.
        QVERIFY(box("ImagePlus")->picture().isNull());
        QVERIFY(!box("ImageHesab")->isVisible());
        QVERIFY(!box("Lautsprecher")->isVisible());
        QVERIFY(!box("ImageKachel")->isVisible());
        for (const char *name : kButtonOrder)
            QVERIFY2(!button(name)->isChecked(), name);
        QVERIFY(!m_window->starter());
        QVERIFY(m_sound->calls.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void buttonsSitInTwoColumnsOfOneGroup()
    {
        Panel *holder = child<Panel>("PanelButtons");
        QButtonGroup *group = button("SB0")->group();
        QVERIFY(group && group->exclusive());
        QCOMPARE(group->buttons().size(), 40);
        for (int i = 0; i < 40; ++i) {
            PictureButton *b = button(kButtonOrder[i]);
            // The first 20 buttons form the left column and the rest the right one, with a pitch
            // of 31 for a height of 30. SB0 lands at (2, 2), SB19 at (2, 591), SB20 back at the
            // top at (55, 2) and SBPlus at (55, 591).
            const QRect want(i < 20 ? 2 : 55, 2 + 31 * (i % 20), 52, 30);
            QVERIFY2(b->geometry() == want, kButtonOrder[i]);
            QCOMPARE(b->parentWidget(), holder);
            QCOMPARE(b->group(), group);
        }
        QCOMPARE(button("SBPlus")->text(), QStringLiteral("+-"));
    }

    void coversSitOverTheirColumns_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("left");
        // The steps between columns are 75, 76 or 77 pixels, so the edges are listed instead of
        // computed.
        const int lefts[10] = {129, 205, 282, 358, 434, 510, 586, 662, 738, 813};
        for (int k = 0; k < 10; ++k)
            QTest::newRow(kCoverNames[k]) << k << lefts[k];
    }
    void coversSitOverTheirColumns()
    {
        QFETCH(int, k);
        QFETCH(int, left);
        PictureBox *cover = box(kCoverNames[k]);
        QCOMPARE(cover->geometry(), QRect(left, 16, 70, 600));
        QCOMPARE(cover->parentWidget(), m_window->mainPanel());
        QCOMPARE(cover->picture().size(), QSize(70, 600));
    }

    void numberClick_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("sound");
        struct Row {
            int number;
            const char *word;
            int sound;
        };
        // A sound of 0 means that the number has none. The sounds run on without gaps over the
        // numbers that have one: 0 to 10 take 33 to 43, then 20 takes 44, 30 takes 45 and so on up
        // to 1000 with 53.
        const Row rows[] = {
            {0, " sıfır ", 33},           {1, " bir ", 34},           {2, " iki ", 35},
            {3, " üç ", 36},              {4, " dörd ", 37},          {5, " beş ", 38},
            {6, " altı ", 39},            {7, " yeddi ", 40},         {8, " səkkiz ", 41},
            {9, " doqquz ", 42},          {10, " on ", 43},           {11, " on bir ", 0},
            {12, " on iki ", 0},          {13, " on üç ", 0},         {14, " on dörd ", 0},
            {15, " on beş ", 0},          {16, " on altı ", 0},       {17, " on yeddi ", 0},
            {18, " on səkkiz ", 0},       {19, " on doqquz ", 0},     {20, " iyirmi ", 44},
            {21, " iyirmi bir ", 0},      {22, " iyirmi iki ", 0},    {23, " iyirmi üç ", 0},
            {24, " iyirmi dörd ", 0},     {25, " iyirmi beş ", 0},    {26, " iyirmi altı ", 0},
            {27, " iyirmi yeddi ", 0},    {28, " iyirmi səkkiz ", 0}, {29, " iyirmi doqquz ", 0},
            {30, " otuz ", 45},           {40, " qırx ", 46},         {50, " əlli ", 47},
            {60, " altmış ", 48},         {70, " yetmiş ", 49},       {80, " səksən ", 50},
            {90, " doxsan ", 51},         {100, " yüz ", 52},         {1000, " min ", 53},
        };
        static_assert(std::size(rows) == 39);
        // The row name is also the button's object name, which numberClick() builds again from the
        // number.
        for (const Row &r : rows)
            QTest::addRow("SB%d", r.number) << r.number << QString::fromUtf8(r.word) << r.sound;
    }
    void numberClick()
    {
        QFETCH(int, number);
        QFETCH(QString, word);
        QFETCH(int, sound);
        const QByteArray name = "SB" + QByteArray::number(number);
        click(name.constData());

        QCOMPARE(digitsBox()->text(), QString::number(number));
        QCOMPARE(wordBox()->text(), word);
        QCOMPARE(coverHeights(), ruleHeights(number));
        // The whole list is compared, so a number without a sound must leave it empty and any
        // other must add exactly one entry.
        QCOMPARE(m_sound->calls, sound ? QStringList{QStringLiteral("embedded:%1").arg(sound)} : QStringList());
        QVERIFY(button(name.constData())->isChecked());
        QVERIFY(m_errors->reasons.isEmpty());
        PictureBox *plus = box("ImagePlus");
        // Only the numbers 0 to 9 have a picture, stretched over the whole box.
        if (number < 10) {
            QVERIFY(plus->isVisible());
            QCOMPARE(argb(plus->picture()), digitPicture(number));
            QVERIFY(plus->stretch());
            QCOMPARE(plus->pictureRect(), QRect(0, 0, 447, 315));
        } else {
            // isHidden() reads the box's own flag. For 1000 the main panel is hidden as well, so
            // !isVisible() would hold even if the box itself had never been hidden.
            QVERIFY(plus->isHidden());
        }
        // 1000 is the one number that switches to the tiled display, with the main panel both
        // hidden and disabled.
        QCOMPARE(m_window->starter(), number == 1000);
        QCOMPARE(m_window->mainPanel()->isVisible(), number != 1000);
        QCOMPARE(m_window->mainPanel()->isEnabled(), number != 1000);
    }

    // The digit keys do what the buttons 0 to 9 do; other keys, and a held key's repeats, do nothing.
    void typedDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("0") << "0" << "0" << QStringList{"embedded:33"};
        QTest::newRow("7") << "7" << "7" << QStringList{"embedded:40"};
        QTest::newRow("9") << "9" << "9" << QStringList{"embedded:42"};
        QTest::newRow("a letter") << "a" << "" << QStringList{};
    }
    void typedDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, digits);
        QFETCH(QStringList, sounds);
        Keys::type(m_window, typed);
        // The second call sends the same key as a repeat. The sound list must still hold a single
        // entry afterwards.
        Keys::type(m_window, typed, true);
        QTEST(digitsBox()->text(), "digits");
        QCOMPARE(m_sound->calls, sounds);
        // The letter row has no digits and so no button to look up.
        if (!digits.isEmpty()) {
            QVERIFY(child<PictureButton>(QStringLiteral("SB") + digits)->isChecked());
            QCOMPARE(child<PictureButton>(QStringLiteral("SB") + digits)->accessibleName(), digits);
        }
    }

    void numberClickHidesTheChart()
    {
        // The chart has to be showing first, or the check after SB7 would pass without the number
        // doing anything.
        click("SBPlus");
        QVERIFY(box("ImageHesab")->isVisible());
        click("SB7");
        QVERIFY(box("ImageHesab")->isHidden());
    }

    void digitPictureLiesAboveTheCovers()
    {
        click("SB5");
        QWidget *panel = m_window->mainPanel();
        // Choosing 5 leaves nine covers at full height, so the picture has covers to compete with
        // for the top place.
        PictureBox *plus = box("ImagePlus");
        // The topmost child under the middle of the digit picture is the picture itself.
        QCOMPARE(panel->childAt(plus->geometry().center()), plus);
    }

    void soundlessNumberLetsTheSoundPlayOn()
    {
        click("SB9");
        click("SB11");
        // SB11 has no sound and adds no entry of its own, so the list still ends with the sound of
        // SB9.
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:42")});
        QVERIFY(box("ImagePlus")->isHidden());
        QCOMPARE(box("Image110bl")->height(), 0);
        // 11 opens the first column fully and takes one unit from the second: 600 - 60 = 540.
        QCOMPARE(box("Image1120bl")->height(), 540);
    }

    void sameButtonAgainRunsAgainAndStaysDown()
    {
        click("SB5");
        click("SB20");
        QVERIFY(!button("SB5")->isChecked());
        QVERIFY(button("SB20")->isChecked());
        click("SB20");
        // In an exclusive group a click on the checked button cannot uncheck it. The third sound
        // below shows that the click still runs its action, although the checked state did not
        // change.
        QVERIFY(button("SB20")->isChecked());
        QCOMPARE(m_sound->calls, (QStringList{"embedded:38", "embedded:44", "embedded:44"}));
    }

    // The button that is down is filled in the section's blue; the one it replaced is not.
    void chosenNumberIsFilled()
    {
        const QColor blue(62, 102, 171);
        click("SB5");
        // More than half is enough for the chosen button, since its caption and edges may have
        // other colours. A button that is not chosen must not have a single pixel of the blue.
        QVERIFY(colorShare(button("SB5"), blue) > 0.5);
        QCOMPARE(colorShare(button("SB20"), blue), 0.0);
        click("SB20");
        QCOMPARE(colorShare(button("SB5"), blue), 0.0);
        QVERIFY(colorShare(button("SB20"), blue) > 0.5);
        click("SBPlus");
        QVERIFY(colorShare(button("SBPlus"), blue) > 0.5);
    }

    // The covers are cut from the bottom, never squeezed: what shows is the top of the picture.
    void coverShowsTheTopOfItsPicture()
    {
        click("SB23");
        PictureBox *cover = box("Image2130bl");
        QCOMPARE(cover->height(), 420);
        const QImage shown = cover->grab().toImage();
        // A squeezed picture would also be 70 by 420, so the size alone proves nothing. Comparing
        // with the top 420 rows of the full picture tells cutting from scaling.
        QCOMPARE(argb(shown), argb(cover->picture().copy(0, 0, 70, 420)));
    }

    void thousandTilesTheWindowFromTheCorner()
    {
        click("SB1000");
        QVERIFY(m_window->starter());
        const QImage tile = argb(box("ImageKachel")->picture());
        // The tile size is checked before the loop because the remainders by 70 and 60 index into
        // it.
        QCOMPARE(tile.size(), QSize(70, 60));
        const QImage shot = argb(m_window->grab().toImage());
        QCOMPARE(shot.size(), QSize(900, 741));
        // Neither side is a multiple of the tile: 900 leaves a last column 60 wide and 741 a last
        // row 21 high. The bottom right pixel (899, 740) must therefore equal tile pixel (59, 20),
        // which fixes the pattern to the top left corner.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != tile.pixel(x % 70, y % 60))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not the tile's").arg(x).arg(y)));
    }

    void windowClickEndsTheThousandDisplay()
    {
        click("SBPlus");
        click("SB1000");
        // Moved off centre so that the later check of x() can only pass if the click centres the
        // window again.
        m_window->move(centredLeft() + 37, m_window->y());
        Mouse::click(m_window->surface());
        QVERIFY(!m_window->starter());
        QVERIFY(m_window->mainPanel()->isVisible());
        QVERIFY(m_window->mainPanel()->isEnabled());
        QCOMPARE(digitsBox()->text(), QString());
        QCOMPARE(wordBox()->text(), QString());
        QVERIFY(box("ImageHesab")->isHidden());
        // The covers keep the state that 1000 left. ruleHeights(100) describes it too, since both
        // numbers open every column.
        QCOMPARE(coverHeights(), ruleHeights(100));
        QCOMPARE(m_window->x(), centredLeft());
        QVERIFY(button("SB1000")->isChecked());
        // The tiles are gone: the panel paints over the bare window again.
        const QImage shot = m_window->grab().toImage();
        QCOMPARE(QColor(shot.pixel(50, 700)), QColor(62, 102, 171));
    }

    void windowClickBesideAnEnlargedPanel()
    {
        // Larger than the usual 900 by 741, so part of the window surface lies beside the panel
        // and can be clicked while the panel is showing.
        m_window->resize(1100, 900);
        click("SB4");
        m_window->move(centredLeft() + 50, m_window->y());
        Mouse::click(m_window->surface());
        QCOMPARE(m_window->x(), centredLeft());
        QCOMPARE(digitsBox()->text(), QString());
        QCOMPARE(wordBox()->text(), QString());
        // The digit picture and the covers stay; the grey background shows around the panel.
        QVERIFY(box("ImagePlus")->isVisible());
        QCOMPARE(coverHeights(), ruleHeights(4));
        const QImage shot = m_window->grab().toImage();
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(51, 51, 51));
    }

    void chartToggles()
    {
        click("SB23");
        // isVisible() on the chart is true only if the window is visible as well, so this is
        // settled before the loop relies on it.
        QVERIFY(m_window->isVisible());
        // The first click shows the chart and the second hides it. Word, digits, picture and
        // button must be the same after both, so only the chart toggles.
        for (bool shown : {true, false}) {
            click("SBPlus");
            QCOMPARE(box("ImageHesab")->isVisible(), shown);
            QCOMPARE(wordBox()->text(), QStringLiteral(" saybil "));
            QCOMPARE(digitsBox()->text(), QString());
            QVERIFY(box("ImagePlus")->isHidden());
            QVERIFY(button("SBPlus")->isChecked());
        }
        QCOMPARE(m_sound->calls, QStringList{});
        // The covers still stand as SB23 left them, because the chart button does not touch them.
        QCOMPARE(coverHeights(), ruleHeights(23));
    }

    // A click on the panel empties both boxes and hides the digit picture, whereas a click on the
    // window beside it leaves the picture showing. The covers stay in both cases.
    void panelClickBlanksTheBoxes()
    {
        click("SB3");
        Mouse::click(m_window->mainPanel());
        QCOMPARE(digitsBox()->text(), QString());
        QCOMPARE(wordBox()->text(), QString());
        QVERIFY(box("ImagePlus")->isHidden());
        QCOMPARE(coverHeights(), ruleHeights(3));
    }

    void loudspeaker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("shownWhileHeld");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("SB7 left") << "SB7" << int(Qt::LeftButton) << true << QStringList{"embedded:40"};
        QTest::newRow("SB1000 left") << "SB1000" << int(Qt::LeftButton) << true << QStringList{"embedded:53"};
        // The right button shows the loudspeaker while held but does not count as a click, so no
        // sound follows.
        QTest::newRow("SB7 right") << "SB7" << int(Qt::RightButton) << true << QStringList{};
        // Without a sound of its own the button never shows the loudspeaker, even while held with
        // the left button.
        QTest::newRow("SB11 left") << "SB11" << int(Qt::LeftButton) << false << QStringList{};
        QTest::newRow("SBPlus left") << "SBPlus" << int(Qt::LeftButton) << false << QStringList{};
    }
    void loudspeaker()
    {
        QFETCH(QString, name);
        QFETCH(int, mouseButton);
        QFETCH(bool, shownWhileHeld);
        QFETCH(QStringList, sounds);
        PictureButton *b = button(name.toLatin1().constData());
        PictureBox *speaker = box("Lautsprecher");
        // Starts as true so that the check below fails if the callback never runs.
        bool shownAtSound = true;
        // The callback refers to local variables, so it is valid only while this test function
        // runs.
        m_sound->onPlay = [&] { shownAtSound = speaker->isVisible(); };
        const QString wordBefore = wordBox()->text();

        // Press and release are sent apart so that the state in between can be checked.
        Mouse::press(b, Qt::MouseButton(mouseButton));
        QCOMPARE(!speaker->isHidden(), shownWhileHeld);
        Mouse::release(b, Qt::MouseButton(mouseButton));
        QVERIFY(speaker->isHidden());
        QCOMPARE(m_sound->calls, sounds);
        // The release comes before the click, so the sound starts with the loudspeaker gone.
        if (!sounds.isEmpty())
            QVERIFY(!shownAtSound);
        if (mouseButton == Qt::RightButton) {
            QCOMPARE(wordBox()->text(), wordBefore);
            QVERIFY(!b->isChecked());
        }
    }

    void missingDigitPictureEndsTheClickLast()
    {
        click("SB3");
        const QImage three = argb(box("ImagePlus")->picture());
        // The file goes away after the window has opened, so the error below can only come from
        // reading it at the click.
        QVERIFY(QFile::remove(m_assets->workDir() + QStringLiteral("/IMAGE/7.gif")));
        // Drops the sound of SB3, leaving only what SB7 asks for.
        m_sound->calls.clear();
        click("SB7");
        QCOMPARE(m_errors->reasons.size(), 1);
        QVERIFY2(m_errors->reasons.first().contains(QStringLiteral("7.gif"), Qt::CaseInsensitive),
                 qPrintable(m_errors->reasons.first()));
        // Everything else the click does must have happened despite the error: digits, word,
        // covers and sound all belong to 7.
        QCOMPARE(digitsBox()->text(), QStringLiteral("7"));
        QCOMPARE(wordBox()->text(), QStringLiteral(" yeddi "));
        QCOMPARE(coverHeights(), ruleHeights(7));
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:40")});
        QVERIFY(box("ImagePlus")->isVisible());
        // The picture box alone falls behind and still shows the 3, because there was nothing to
        // replace it with.
        QCOMPARE(argb(box("ImagePlus")->picture()), three);
    }
};

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstNumbers)
#include "tst_numbers.moc"
