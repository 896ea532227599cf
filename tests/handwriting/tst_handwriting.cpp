// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/handwriting/elyazma.h"
#include "content/catalogue.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "tests/support/keys.h"
#include "tests/support/mouse.h"
#include "tests/support/section_fixture.h"

#include <QFile>
#include <QtTest>

namespace {

// The letters with the sound each one speaks: position order, except that I ı (II) and İ i (I) swap.
struct LetterSound {
    // Forms both the picture's file name and the button's object name: CC gives IMAGE/CC.JPG and
    // SpeedButtonCC.
    const char *code;
    // The number expected after "embedded:" in the recorded sound calls.
    int sound;
};
const LetterSound kLetterSounds[] = {
    {"A", 1},   {"B", 2},   {"C", 3},   {"CC", 4},  {"D", 5},   {"E", 6},   {"EE", 7},  {"F", 8},
    {"G", 9},   {"GG", 10}, {"H", 11},  {"X", 12},  {"II", 14}, {"I", 13},  {"J", 15},  {"K", 16},
    {"Q", 17},  {"L", 18},  {"M", 19},  {"N", 20},  {"O", 21},  {"OO", 22}, {"P", 23},  {"R", 24},
    {"S", 25},  {"SS", 26}, {"T", 27},  {"U", 28},  {"UU", 29}, {"V", 30},  {"Y", 31},  {"Z", 32},
};
// Guards against a row being dropped, which would otherwise just shrink the data-driven tests.
static_assert(std::size(kLetterSounds) == 32);

// Where every button must sit and which face it must show.
struct Placed {
    const char *name;
    const char *parent;
    // Position is relative to the parent panel, not the window. Neighbours in a row are 99 apart,
    // a 96 pixel face and a gap of 3: 6, 105, 204.
    int left;
    int top;
    int width;
    int height;
    // Together with index this names the expected face: list 1, index 9 is list1_9.png in the
    // resources. Lists count from 1 and indexes from 0.
    int list;
    int index;
    // The tooltip in UTF-8; an empty string means that the button must have none.
    const char *hint;
};
const Placed kPlaced[] = {
    {"SpeedButtonO", "PanelSait", 6, 3, 96, 96, 1, 1, ""},
    {"SpeedButtonU", "PanelSait", 105, 3, 96, 96, 1, 2, ""},
    {"SpeedButtonUU", "PanelSait", 204, 3, 96, 96, 1, 8, ""},
    {"SpeedButtonOO", "PanelSait", 303, 3, 96, 96, 1, 7, ""},
    {"SpeedButtonSAITLER", "PanelSait", 402, 3, 96, 96, 1, 9, "saitlər"},
    {"SpeedButtonA", "PanelSait", 6, 102, 96, 96, 1, 0, ""},
    {"SpeedButtonII", "PanelSait", 105, 102, 96, 96, 1, 3, ""},
    {"SpeedButtonI", "PanelSait", 204, 102, 96, 96, 1, 6, ""},
    {"SpeedButtonEE", "PanelSait", 303, 102, 96, 96, 1, 5, ""},
    {"SpeedButtonE", "PanelSait", 402, 102, 96, 96, 1, 4, ""},
    {"SpeedButtonSAMITLER", "PanelSamit", 600, 340, 96, 96, 2, 23, "samitlər"},
    {"SpeedButtonM", "PanelSamit", 699, 340, 96, 96, 2, 11, ""},
    {"SpeedButtonL", "PanelSamit", 798, 340, 96, 96, 2, 10, ""},
    {"SpeedButtonQ", "PanelSamit", 600, 439, 96, 96, 2, 14, ""},
    {"SpeedButtonN", "PanelSamit", 699, 439, 96, 96, 2, 12, ""},
    {"SpeedButtonR", "PanelSamit", 798, 439, 96, 96, 2, 15, ""},
    {"SpeedButtonB", "PanelSamit", 6, 540, 96, 96, 2, 0, ""},
    {"SpeedButtonD", "PanelSamit", 105, 540, 96, 96, 2, 3, ""},
    {"SpeedButtonC", "PanelSamit", 204, 540, 96, 96, 2, 1, ""},
    {"SpeedButtonG", "PanelSamit", 303, 540, 96, 96, 2, 5, ""},
    {"SpeedButtonGG", "PanelSamit", 402, 540, 96, 96, 2, 6, ""},
    {"SpeedButtonZ", "PanelSamit", 501, 540, 96, 96, 2, 22, ""},
    {"SpeedButtonJ", "PanelSamit", 600, 540, 96, 96, 2, 8, ""},
    {"SpeedButtonY", "PanelSamit", 699, 540, 96, 96, 2, 21, ""},
    {"SpeedButtonV", "PanelSamit", 798, 540, 96, 96, 2, 19, ""},
    {"SpeedButtonP", "PanelSamit", 6, 639, 96, 96, 2, 13, ""},
    {"SpeedButtonT", "PanelSamit", 105, 639, 96, 96, 2, 18, ""},
    {"SpeedButtonCC", "PanelSamit", 204, 639, 96, 96, 2, 2, ""},
    {"SpeedButtonK", "PanelSamit", 303, 639, 96, 96, 2, 9, ""},
    {"SpeedButtonX", "PanelSamit", 402, 639, 96, 96, 2, 20, ""},
    {"SpeedButtonS", "PanelSamit", 501, 639, 96, 96, 2, 16, ""},
    {"SpeedButtonSS", "PanelSamit", 600, 639, 96, 96, 2, 17, ""},
    {"SpeedButtonH", "PanelSamit", 699, 639, 96, 96, 2, 7, ""},
    {"SpeedButtonF", "PanelSamit", 798, 639, 96, 96, 2, 4, ""},
    {"SB_Qramatika", "Panel1", 0, 115, 92, 68, 3, 0, "qrammatika"},
    {"Cap", "Panel1", 0, 19, 92, 68, 3, 1, "çap edin"},
};
// The 32 letters, the two group headers, the grammar button and the print button.
static_assert(std::size(kPlaced) == 36);

// The painted form of the panel colour 9195570. Those integers keep red in the lowest byte: 50 +
// 80 * 256 + 140 * 65536 = 9195570. In the same form 16777215 is white.
const QColor kDarkBlue(50, 80, 140);

// Images in different pixel formats do not compare equal in Qt, so both sides of a comparison are
// brought to one format first.
QImage premultiplied(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString letterFile(const QString &code)
{
    return QStringLiteral("IMAGE/") + code + QStringLiteral(".JPG");
}

// A stand-in for the print sheets window, reached only through the registry in the services.
// It notes whether handwriting was still visible at the moment it was shown.
class SheetsStandIn : public SectionWindow {
public:
    static const SectionLook look;
    explicit SheetsStandIn(const Services &services) : SectionWindow(look, services) {}
    QList<bool> handwritingVisibleAtShow;

    // What the sheets window's handwriting button does.
    void backToHandwriting()
    {
        // Handwriting is shown before this window closes. The lookup result is used unchecked, so
        // handwriting must be enrolled in the registry before this is called.
        section(Section::ElYazma)->showSection();
        closeSection();
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        SectionWindow *hw = section(Section::ElYazma);
        // Noted before the base class handles the event. A handwriting window that is not enrolled
        // counts as not visible.
        handwritingVisibleAtShow << (hw && hw->isVisible());
        SectionWindow::showEvent(e);
    }
};
const SectionLook SheetsStandIn::look{
    .windowName = "Form_Cap", .title = "sheets", .captionGap = 42,
    .panelName = "PanelCap", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::White,
    .panelFillsClient = true, .framedEdge = false, .bevelEdges = {},
    .escapeCloses = false, .applicationIcon = false};

} // namespace

// Drives the handwriting window with simulated mouse and keys and checks what it shows, plays and
// reports. Every test row starts with init(), which fills a new fixture with pictures and opens
// the window, and ends with cleanup(). The expected picture is read straight from the fixture's
// folder, while sounds and errors are read from the recorders m_sound and m_errors. Tests that
// click before the step they are about clear a recorder first, so that it holds just that step.
class TstHandwriting : public QObject, protected SectionFixture<TForm_ElYazma> {
    Q_OBJECT
    PictureButton *button(const QString &name) const { return child<PictureButton>(name); }
    PictureButton *letterButton(const QString &code) const { return button(QStringLiteral("SpeedButton") + code); }
    Panel *panel(const char *name) const { return child<Panel>(name); }
    PictureBox *picture() const { return child<PictureBox>("ImageElyazma2"); }
    PictureBox *speaker() const { return child<PictureBox>("ImageLautsprecher1"); }
    QImage shown() const { return premultiplied(picture()->picture()); }
    // Loads the file with plain QImage instead of the program's own loader, so the expected
    // picture does not depend on the code under test.
    QImage onDisk(const QString &relative) const
    {
        return premultiplied(QImage(m_assets->workDir() + QLatin1Char('/') + relative));
    }
    QImage face(int list, int index) const
    {
        return premultiplied(QImage(QStringLiteral(":/handwriting/list%1_%2.png").arg(list).arg(index)));
    }
    // Renders the icon at the button's own icon size, so a face scaled to another size fails the
    // comparison. A button without an icon gives a null image.
    static QImage glyphOf(PictureButton *b)
    {
        if (b->icon().isNull())
            return QImage();
        return premultiplied(b->icon().pixmap(b->iconSize()).toImage());
    }
    // The colour a window pixel shows, at a point given in a panel's own coordinates.
    QColor pixelOn(const char *panelName, QPoint at) const
    {
        // Grabs the whole window rather than the panel, so the pixel is what is seen there, with
        // any widget lying on top included. The point is therefore moved from panel to window
        // coordinates.
        const QImage shot = m_window->grab().toImage();
        const QPoint p = panel(panelName)->mapTo(m_window, at);
        return QColor(shot.pixel(p));
    }

private slots:
    // The pictures have to be on disk before openWindow(), because opening already loads the one
    // for A.
    void init()
    {
        startFixture();
        // One colour per picture, so every file can be told from every other.
        int hue = 0;
        // The hue grows by 11 per letter, 11, 22 and so on up to 32 * 11 = 352, so it does not
        // reach 360 and no hue comes twice.
        for (const LetterSound &l : kLetterSounds)
            m_assets->writePicture(letterFile(QString::fromLatin1(l.code)), QColor::fromHsv((hue += 11) % 360, 255, 230));
        m_assets->writePicture(QStringLiteral("IMAGE/Qramatika.JPG"), QColor(20, 200, 120), QSize(60, 40));
        openWindow();
    }
    void cleanup() { endFixture(); }

    // Opening the window shows A but is no letter click: nothing is spoken and no error is
    // reported.
    void startsWithLetterA()
    {
        QVERIFY(m_errors->reasons.isEmpty());
        QVERIFY(m_sound->calls.isEmpty());
        QCOMPARE(shown(), onDisk(letterFile(QStringLiteral("A"))));
        QVERIFY(picture()->stretch());
        // The fixture's picture is stretched over the full area, whatever its own size.
        QCOMPARE(picture()->pictureRect(), QRect(0, 0, 900, 335));
        QVERIFY(speaker()->isHidden());
        QCOMPARE(speaker()->geometry(), QRect(433, 199, 64, 43));
        // The loudspeaker's picture is loaded and placed while still hidden, so a press only has
        // to make it visible.
        QVERIFY(!speaker()->picture().isNull());
        for (const char *name : {"PanelSamit", "PanelSait", "Panel1"})
            QCOMPARE(panel(name)->color(), 9195570);
        QCOMPARE(panel("Panel_ElYazma2")->color(), 16777215);
    }

    // The rectangles are in the parent's coordinates and fit together: PanelSait ends at x 503
    // where Panel1 begins, and Panel1 ends at 596, before the consonants that start at 600. Both
    // end at y 537, above the button row at 540.
    void panelsAndPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("PanelSamit") << "PanelSamit" << "surface" << QRect(0, 0, 900, 741);
        QTest::newRow("Panel_ElYazma2") << "Panel_ElYazma2" << "PanelSamit" << QRect(0, 0, 900, 335);
        QTest::newRow("ImageElyazma2") << "ImageElyazma2" << "Panel_ElYazma2" << QRect(0, 0, 900, 335);
        QTest::newRow("ImageLautsprecher1") << "ImageLautsprecher1" << "Panel_ElYazma2" << QRect(433, 199, 64, 43);
        QTest::newRow("PanelSait") << "PanelSait" << "PanelSamit" << QRect(0, 335, 503, 202);
        QTest::newRow("Panel1") << "Panel1" << "PanelSamit" << QRect(503, 335, 93, 202);
    }
    void panelsAndPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget *w = child<QWidget>(name.toLatin1().constData());
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), geometry);
    }

    void loudspeakerLiesAboveThePicture()
    {
        // The button has to be held down here, since childAt() passes over hidden widgets and the
        // loudspeaker is visible only during a press.
        Mouse::press(letterButton(QStringLiteral("B")));
        QWidget *area = panel("Panel_ElYazma2");
        QCOMPARE(area->childAt(speaker()->geometry().center()), speaker());
        Mouse::release(letterButton(QStringLiteral("B")));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("hint");
        for (const Placed &p : kPlaced)
            QTest::newRow(p.name) << p.name << p.parent << QRect(p.left, p.top, p.width, p.height) << p.list
                                  << p.index << QString::fromUtf8(p.hint);
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QString, hint);
        PictureButton *b = button(name);
        QCOMPARE(b->parentWidget()->objectName(), parent);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->toolTip(), hint);
        QVERIFY(b->autoRaise());
        QVERIFY(!b->isCheckable());
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        const QImage want = face(list, index);
        // Needed because two null images compare equal: with a missing resource, a button without
        // a face would otherwise pass.
        QVERIFY2(!want.isNull(), "picture list face missing");
        QCOMPARE(glyphOf(b), want);
    }

    // The two groups hold exactly the catalogue's vowels and consonants.
    void groupsFollowTheLetterKinds()
    {
        // Takes the expected panel from the catalogue and not from kPlaced, so the window's layout
        // and the letter data cannot drift apart unnoticed.
        for (const LetterEntry &letter : AlphabetCatalogue::all()) {
            PictureButton *b = letterButton(letter.codeText());
            const QString want = letter.isVowel() ? QStringLiteral("PanelSait") : QStringLiteral("PanelSamit");
            QVERIFY2(b->parentWidget()->objectName() == want, letter.code);
        }
    }

    // A typed letter does what its button does; the dotted and dotless i are two letters.
    void typedLetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sound");
        QTest::newRow("b") << "b" << "B" << 2;
        QTest::newRow("Ə") << QString::fromUtf8("Ə") << "EE" << 7;
        QTest::newRow("ğ") << QString::fromUtf8("ğ") << "GG" << 10;
        QTest::newRow("ı") << QString::fromUtf8("ı") << "II" << 14;
        QTest::newRow("i") << "i" << "I" << 13;
    }
    void typedLetter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(int, sound);
        // One typed letter plays one sound and changes the picture, just as a click would.
        Keys::type(m_window, typed);
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(sound)});
        QCOMPARE(shown(), onDisk(letterFile(code)));
        Keys::type(m_window, QStringLiteral("w"));
        Keys::type(m_window, typed, true);
        Keys::space(m_window);
        // The three key steps after the first letter add a single play between them, and the next
        // check requires it to be the same sound.
        QCOMPARE(m_sound->calls.size(), 2);
        QCOMPARE(m_sound->calls.last(), m_sound->calls.first());
        QCOMPARE(letterButton(code)->accessibleName().size(), 3);
    }

    void letterClick_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sound");
        for (const LetterSound &l : kLetterSounds)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << l.sound;
    }
    void letterClick()
    {
        QFETCH(QString, code);
        QFETCH(int, sound);
        // Start from the grammar chart, so the picture before the click differs from every letter's.
        Mouse::click(button(QStringLiteral("SB_Qramatika")));
        // Kept for comparison with the picture seen at the moment the sound starts.
        const QImage before = shown();
        QCOMPARE(before, onDisk(QStringLiteral("IMAGE/Qramatika.JPG")));
        QImage atSound;
        // Starts as true so that the later check fails if the callback never ran.
        bool speakerAtSound = true;
        // Runs inside the play call, which makes it possible to see the window's state in the
        // middle of the click, not just after it.
        m_sound->onPlay = [&] {
            atSound = shown();
            speakerAtSound = speaker()->isVisible();
        };

        Mouse::click(letterButton(code));

        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(sound)});
        // The sound comes first: the old picture is still shown when it starts.
        QCOMPARE(atSound, before);
        // The release hides the loudspeaker before the sound begins.
        QVERIFY(!speakerAtSound);
        QCOMPARE(shown(), onDisk(letterFile(code)));
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void sequence_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("picture");
        // Clicking the letter already shown is not skipped: it speaks again.
        QTest::newRow("same letter twice")
            << QStringList{"SpeedButtonB", "SpeedButtonB"} << QStringList{"embedded:2", "embedded:2"} << "IMAGE/B.JPG";
        QTest::newRow("another letter")
            << QStringList{"SpeedButtonB", "SpeedButtonCC"} << QStringList{"embedded:2", "embedded:4"} << "IMAGE/CC.JPG";
        // The header buttons change neither picture nor sound, so the chart from the first click
        // is still there at the end.
        QTest::newRow("grammar stays past the headers")
            << QStringList{"SB_Qramatika", "SpeedButtonSAITLER", "SpeedButtonSAMITLER"} << QStringList{}
            << "IMAGE/Qramatika.JPG";
        QTest::newRow("letter after grammar")
            << QStringList{"SB_Qramatika", "SpeedButtonD"} << QStringList{"embedded:5"} << "IMAGE/D.JPG";
        QTest::newRow("grammar after letter")
            << QStringList{"SpeedButtonUU", "SB_Qramatika"} << QStringList{"embedded:29"} << "IMAGE/Qramatika.JPG";
    }
    void sequence()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, sounds);
        QFETCH(QString, picture);
        for (const QString &name : clicks)
            Mouse::click(button(name));
        QCOMPARE(m_sound->calls, sounds);
        QCOMPARE(shown(), onDisk(picture));
        QVERIFY(m_errors->reasons.isEmpty());
        // The headers colour their panels while pressed, so after complete clicks both must be
        // back to dark blue.
        for (const char *name : {"PanelSamit", "PanelSait"})
            QCOMPARE(panel(name)->color(), 9195570);
    }

    // Separates the two halves of a click. Holding any of the three mouse buttons on a letter
    // shows the loudspeaker, but only a left button released over the letter speaks and changes
    // the picture. Headers and the grammar button never show it.
    void loudspeaker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("releaseOutside");
        QTest::addColumn<bool>("shownWhileHeld");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("picture"); // empty: the picture stays
        // The column holds plain integers, so the mouse buttons are converted here and cast back
        // in the test.
        const int left = Qt::LeftButton, right = Qt::RightButton;
        QTest::newRow("B left") << "SpeedButtonB" << left << false << true << QStringList{"embedded:2"} << "IMAGE/B.JPG";
        QTest::newRow("UU left") << "SpeedButtonUU" << left << false << true << QStringList{"embedded:29"}
                                 << "IMAGE/UU.JPG";
        QTest::newRow("B right") << "SpeedButtonB" << right << false << true << QStringList{} << QString();
        QTest::newRow("B left released outside") << "SpeedButtonB" << left << true << true << QStringList{} << QString();
        QTest::newRow("B right released outside") << "SpeedButtonB" << right << true << true << QStringList{} << QString();
        QTest::newRow("E middle") << "SpeedButtonE" << int(Qt::MiddleButton) << false << true << QStringList{}
                                  << QString();
        QTest::newRow("saitlər header") << "SpeedButtonSAITLER" << left << false << false << QStringList{} << QString();
        QTest::newRow("samitlər header") << "SpeedButtonSAMITLER" << left << false << false << QStringList{}
                                         << QString();
        QTest::newRow("grammar") << "SB_Qramatika" << left << false << false << QStringList{} << "IMAGE/Qramatika.JPG";
    }
    void loudspeaker()
    {
        QFETCH(QString, name);
        QFETCH(int, mouseButton);
        QFETCH(bool, releaseOutside);
        QFETCH(bool, shownWhileHeld);
        QFETCH(QStringList, sounds);
        QFETCH(QString, picture);
        PictureButton *b = button(name);
        const Qt::MouseButton mb = Qt::MouseButton(mouseButton);
        // Rows with an empty picture column must end with exactly this image.
        const QImage before = shown();

        Mouse::press(b, mb);
        QCOMPARE(speaker()->isVisible(), shownWhileHeld);
        // The press alone must stay silent; a sound belongs to the completed click.
        QVERIFY(m_sound->calls.isEmpty());
        // The point is 20 pixels beyond the bottom right corner, (116, 116) for a letter button of
        // 96 by 96.
        if (releaseOutside)
            Mouse::release(b, mb, QPoint(b->width() + 20, b->height() + 20));
        else
            Mouse::release(b, mb);

        // Checked for both kinds of release, since a loudspeaker left on after dragging away would
        // cover the picture.
        QVERIFY(speaker()->isHidden());
        QCOMPARE(m_sound->calls, sounds);
        QCOMPARE(shown(), picture.isEmpty() ? before : onDisk(picture));
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void headerColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("releaseOutside");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QPoint>("litPoint");   // a spot of bare background on the lit panel
        QTest::addColumn<QPoint>("otherPoint"); // and one on the other group's panel
        // Both spots lie left of the first button column at x 6 and below the last row. In
        // PanelSait that row ends at 102 + 96 = 198 of 202, in PanelSamit at 639 + 96 = 735 of
        // 741. Moving buttons or resizing panels means choosing new spots.
        const QPoint saitSpot(3, 200), samitSpot(3, 738);
        QTest::newRow("saitlər left") << "SpeedButtonSAITLER" << int(Qt::LeftButton) << false << "PanelSait"
                                      << "PanelSamit" << saitSpot << samitSpot;
        QTest::newRow("saitlər released outside") << "SpeedButtonSAITLER" << int(Qt::LeftButton) << true
                                                  << "PanelSait" << "PanelSamit" << saitSpot << samitSpot;
        QTest::newRow("saitlər right") << "SpeedButtonSAITLER" << int(Qt::RightButton) << false << "PanelSait"
                                       << "PanelSamit" << saitSpot << samitSpot;
        QTest::newRow("samitlər left") << "SpeedButtonSAMITLER" << int(Qt::LeftButton) << false << "PanelSamit"
                                       << "PanelSait" << samitSpot << saitSpot;
        QTest::newRow("samitlər released outside") << "SpeedButtonSAMITLER" << int(Qt::LeftButton) << true
                                                   << "PanelSamit" << "PanelSait" << samitSpot << saitSpot;
        QTest::newRow("samitlər right released outside") << "SpeedButtonSAMITLER" << int(Qt::RightButton) << true
                                                         << "PanelSamit" << "PanelSait" << samitSpot << saitSpot;
    }
    void headerColours()
    {
        QFETCH(QString, name);
        QFETCH(int, mouseButton);
        QFETCH(bool, releaseOutside);
        QFETCH(QString, lit);
        QFETCH(QString, other);
        QFETCH(QPoint, litPoint);
        QFETCH(QPoint, otherPoint);
        PictureButton *b = button(name);
        const Qt::MouseButton mb = Qt::MouseButton(mouseButton);
        // Named variables keep the bytes alive for the constData() pointers used in the checks
        // below.
        const QByteArray litName = lit.toLatin1(), otherName = other.toLatin1();

        Mouse::press(b, mb);
        // Only the pressed header's own group turns white; the other group and the middle panel
        // keep their colour.
        QCOMPARE(panel(litName.constData())->color(), 16777215);
        QCOMPARE(panel(otherName.constData())->color(), 9195570);
        QCOMPARE(panel("Panel1")->color(), 9195570);
        QCOMPARE(panel("Panel_ElYazma2")->color(), 16777215);
        // The colour property alone does not prove that the panel was repainted, so real pixels
        // are compared too.
        QCOMPARE(pixelOn(litName.constData(), litPoint), QColor(Qt::white));
        QCOMPARE(pixelOn(otherName.constData(), otherPoint), kDarkBlue);
        QVERIFY(speaker()->isHidden());

        if (releaseOutside)
            Mouse::release(b, mb, QPoint(b->width() + 20, b->height() + 20));
        else
            Mouse::release(b, mb);

        // Letting go ends the highlight with any mouse button, and also when the pointer has left
        // the header.
        QCOMPARE(panel(litName.constData())->color(), 9195570);
        QCOMPARE(pixelOn(litName.constData(), litPoint), kDarkBlue);
        QVERIFY(m_sound->calls.isEmpty());
    }

    void missingPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sounds");
        // A letter still speaks when its picture is gone, because the sound comes before the load;
        // the grammar button has no sound to play.
        QTest::newRow("letter K") << "IMAGE/K.JPG" << "SpeedButtonK" << QStringList{"embedded:16"};
        QTest::newRow("letter II") << "IMAGE/II.JPG" << "SpeedButtonII" << QStringList{"embedded:14"};
        QTest::newRow("grammar") << "IMAGE/Qramatika.JPG" << "SB_Qramatika" << QStringList{};
    }
    void missingPicture()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QStringList, sounds);
        // Leaves B on display, so a failed load that fell back to the opening picture A would be
        // noticed.
        Mouse::click(letterButton(QStringLiteral("B")));
        const QImage before = shown();
        m_sound->calls.clear();
        // The file goes away while the window is already open, so the click itself has to read it
        // from disk for the error to appear.
        QVERIFY(QFile::remove(m_assets->workDir() + QLatin1Char('/') + file));

        Mouse::click(button(name));

        // The sound has started, the picture stays, and the reason names the file.
        QCOMPARE(m_sound->calls, sounds);
        QCOMPARE(shown(), before);
        QCOMPARE(m_errors->reasons.size(), 1);
        // Takes the part after the last slash, K.JPG from IMAGE/K.JPG. The comparison ignores case
        // because the program may spell the name differently from the disk.
        const QString fileName = file.section(QLatin1Char('/'), -1);
        QVERIFY2(m_errors->reasons.first().contains(fileName, Qt::CaseInsensitive), qPrintable(m_errors->reasons.first()));
        QVERIFY(speaker()->isHidden());
        QVERIFY(m_window->isVisible());
    }

    // init() has already opened a window with the picture in place, so the file is removed, the
    // recorder cleared and the window opened a second time.
    void startWithoutTheFirstPicture()
    {
        QVERIFY(QFile::remove(m_assets->workDir() + QStringLiteral("/IMAGE/A.JPG")));
        m_errors->reasons.clear();
        openWindow();

        QCOMPARE(m_errors->reasons.size(), 1);
        QVERIFY2(m_errors->reasons.first().contains(QStringLiteral("A.jpg"), Qt::CaseInsensitive),
                 qPrintable(m_errors->reasons.first()));
        QVERIFY(picture()->picture().isNull());
        QVERIFY(speaker()->isHidden());
        // One failed load while opening also leaves all 36 buttons without a face, though a single
        // error is reported.
        for (const Placed &p : kPlaced)
            QVERIFY2(button(QString::fromLatin1(p.name))->icon().isNull(), p.name);

        // The faceless buttons still work.
        Mouse::click(letterButton(QStringLiteral("B")));
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:2")});
        QCOMPARE(shown(), onDisk(QStringLiteral("IMAGE/B.JPG")));
        Mouse::press(button(QStringLiteral("SpeedButtonSAITLER")));
        QCOMPARE(panel("PanelSait")->color(), 16777215);
        Mouse::release(button(QStringLiteral("SpeedButtonSAITLER")));
        QCOMPARE(panel("PanelSait")->color(), 9195570);
        // Still the one error from opening: the clicks on faceless buttons add none.
        QCOMPARE(m_errors->reasons.size(), 1);
    }

    void printSwitching_data()
    {
        QTest::addColumn<QString>("steps"); // C: the print button here, E: the handwriting button there
        QTest::newRow("there") << "C";
        QTest::newRow("there and back") << "CE";
        QTest::newRow("three round trips") << "CECECE";
    }
    void printSwitching()
    {
        QFETCH(QString, steps);
        // Lives on the stack for this test and takes the place of the print window through the
        // registry.
        SheetsStandIn sheets(m_services);
        QWidget launcher; // a window that is no section: nothing may touch it
        launcher.show();
        // Both windows must be enrolled before the first click, since each finds the other through
        // the registry.
        m_registry.enrol(Section::ElYazma, m_window);
        m_registry.enrol(Section::Cap, &sheets);
        m_window->showSection();
        // GG differs from the opening picture A, so the final check can tell a kept picture from a
        // reloaded window.
        Mouse::click(letterButton(QStringLiteral("GG")));
        m_sound->calls.clear();

        int trips = 0;
        for (QChar step : steps) {
            if (step == QLatin1Char('C')) {
                Mouse::click(button(QStringLiteral("Cap")));
                ++trips;
                QVERIFY(sheets.isVisible());
                QVERIFY(!m_window->isVisible());
            } else {
                sheets.backToHandwriting();
                QVERIFY(m_window->isVisible());
                QVERIFY(!sheets.isVisible());
            }
            // Adding the two flags shows that exactly one of the windows is visible after every
            // step, never both and never neither.
            QCOMPARE(int(sheets.isVisible()) + int(m_window->isVisible()), 1);
            QVERIFY(launcher.isVisible());
        }
        // Handwriting was hidden before the sheets came up, every time.
        QCOMPARE(sheets.handwritingVisibleAtShow, QList<bool>(trips, false));
        // Hidden and shown again, the window keeps its last picture and plays nothing.
        QCOMPARE(shown(), onDisk(QStringLiteral("IMAGE/GG.JPG")));
        QVERIFY(m_sound->calls.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // No print window is enrolled here. The click still hides handwriting and must get through the
    // empty lookup without reporting an error.
    void printButtonWithoutSheetsWindow()
    {
        m_window->showSection();
        Mouse::click(button(QStringLiteral("Cap")));
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_errors->reasons.isEmpty());
    }
};

QTEST_MAIN(TstHandwriting)
#include "tst_handwriting.moc"
