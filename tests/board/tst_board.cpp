// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/board/tafel.h"
#include "content/catalogue.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/text_line.h"
#include "tests/support/keys.h"
#include "tests/support/mouse.h"
#include "tests/support/section_fixture.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QRawFont>
#include <QToolTip>
#include <QFontDatabase>
#include <QtTest>

namespace {

// Tests the alphabet board window by driving it with pointer, key and focus events and comparing
// what it shows and plays with the table of letters below. Each test and data row gets a fresh
// window: init writes 32 recognisable key pictures to disk before opening it, and cleanup takes
// the fixture down. Data functions mostly hand over an index into the table, from which the
// helpers find the tile, its pane and its controls. Sounds and error reports are read from the
// fixture's recorders, m_sound and m_errors, so a test can also require that nothing was played or
// reported.
constexpr int kWhite = 16777215;
// Colours are single numbers with red in the lowest byte, then green, then blue, as BgrColor takes
// them. 9195570 is 140 * 65536 + 80 * 256 + 50, so blue 140, green 80, red 50. Reading them as the
// usual RGB order would swap red and blue.
constexpr int kBlue = 9195570;
constexpr int kCrimson = 3277005;
constexpr int kRed = 255;

// What the board must show and play for each letter, written out here rather than read back
// from the catalogue, so a wrong row or a wrong field in the window shows up.
struct Expected {
    // The code is the suffix of the tile's object names: "CC" leads to PanelCC, LabelCC and
    // ImageCC. It also serves as the catalogue key and the data row name, so it stays plain ASCII
    // where the caption does not.
    const char *code;
    // Row and column count from 0 and give the tile's place on the board, 4 rows of 8.
    // tileGeometry turns them into pixels.
    int row;
    int column;
    // The side follows from the layout. A pane covers rows 0 and 1 of its own half, so tiles there
    // use the opposite pane: A in column 0 opens the right one, D in column 4 the left. Rows 2 and
    // 3 lie below both panes and use the one on their own side, so Q in column 0 opens the left.
    char pane;           // 'L' Panel6, 'R' Panel7
    const char *caption;
    int letterColor;
    // Background of the label while the tile is marked. It differs from letterColor for E, Ə, İ, Ö
    // and Ü, which are red at rest and turn crimson. It must not be white, or the marked letter,
    // itself white, would vanish.
    int hoverColor;
    // Number of the embedded sound played for a click on the letter or for a typed letter. It
    // follows the table order except at the two i letters: "II" comes first on the board with 14,
    // "I" after it with 13.
    int sound;
    // The word exactly as the name box shows it, blanks included: " əlcək " keeps one on each
    // side, which accessibleNames expects to be gone from the spoken name.
    const char *keyWord;
    const char *keyPicture;
    const char *keySound;
};

// clang-format off
const Expected kLetters[32] = {
    {"A",  0, 0, 'R', "A a",  kCrimson, kCrimson, 1,  "ayı",     "IMAGE\\AYI.jpg",     "WAVE\\AYI.wav"},
    {"B",  0, 1, 'R', "B b",  kBlue,    kBlue,    2,  "balıq",   "IMAGE\\BALIQ.JPG",   "WAVE\\BALIQ.wav"},
    {"C",  0, 2, 'R', "C c",  kBlue,    kBlue,    3,  "cücə",    "IMAGE\\CUCE.JPG",    "WAVE\\CUCE.wav"},
    {"CC", 0, 3, 'R', "Ç ç",  kBlue,    kBlue,    4,  "çay",     "IMAGE\\CAY.jpg",     "WAVE\\CAY.wav"},
    {"D",  0, 4, 'L', "D d",  kBlue,    kBlue,    5,  "dəvə",    "IMAGE\\DEVE.JPG",    "WAVE\\DEVE.wav"},
    {"E",  0, 5, 'L', "E e",  kRed,     kCrimson, 6,  "ev",      "IMAGE\\EV.JPG",      "WAVE\\EV.wav"},
    {"EE", 0, 6, 'L', "Ə ə",  kRed,     kCrimson, 7,  " əlcək ", "IMAGE\\ELCEK.JPG",   "WAVE\\ELCEK.wav"},
    {"F",  0, 7, 'L', "F f",  kBlue,    kBlue,    8,  "fil",     "IMAGE\\FIL.JPG",     "WAVE\\FIL.wav"},
    {"G",  1, 0, 'R', "G g",  kBlue,    kBlue,    9,  "gül",     "IMAGE\\GUL.JPG",     "WAVE\\GUL.wav"},
    {"GG", 1, 1, 'R', "Ğ ğ",  kBlue,    kBlue,    10, "soğan",   "IMAGE\\SOGAN.JPG",   "WAVE\\SOGAN.wav"},
    {"H",  1, 2, 'R', "H h",  kBlue,    kBlue,    11, "hulu",    "IMAGE\\HULU.JPG",    "WAVE\\HULU.wav"},
    {"X",  1, 3, 'R', "X x",  kBlue,    kBlue,    12, "xoruz",   "IMAGE\\XORUZ.JPG",   "WAVE\\XORUZ.wav"},
    {"II", 1, 4, 'L', "I ı",  kCrimson, kCrimson, 14, "qarpız",  "IMAGE\\QARPIZ.JPG",  "WAVE\\QARPIZ.wav"},
    {"I",  1, 5, 'L', "İ i",  kRed,     kCrimson, 13, "it",      "IMAGE\\IT.JPG",      "WAVE\\IT.wav"},
    {"J",  1, 6, 'L', "J j",  kBlue,    kBlue,    15, "jaket",   "IMAGE\\JAKET.JPG",   "WAVE\\JAKET.wav"},
    {"K",  1, 7, 'L', "K k",  kBlue,    kBlue,    16, "kəpənək", "IMAGE\\KEPENEK.JPG", "WAVE\\KEPENEK.wav"},
    {"Q",  2, 0, 'L', "Q q",  kBlue,    kBlue,    17, "qurd",    "IMAGE\\QURD.JPG",    "WAVE\\QURD.wav"},
    {"L",  2, 1, 'L', "L l ", kBlue,    kBlue,    18, "lalə",    "IMAGE\\LALE.JPG",    "WAVE\\LALE.wav"},
    {"M",  2, 2, 'L', "M m",  kBlue,    kBlue,    19, "meşə",    "IMAGE\\MESE.JPG",    "WAVE\\MESE.wav"},
    {"N",  2, 3, 'L', "N n",  kBlue,    kBlue,    20, "nar",     "IMAGE\\NAR.JPG",     "WAVE\\NAR.wav"},
    {"O",  2, 4, 'R', "O o",  kCrimson, kCrimson, 21, "od",      "IMAGE\\OD.JPG",      "WAVE\\OD.wav"},
    {"OO", 2, 5, 'R', "Ö ö",  kRed,     kCrimson, 22, "ördək",   "IMAGE\\ORDEK.JPG",   "WAVE\\ORDEK.wav"},
    {"P",  2, 6, 'R', "P p",  kBlue,    kBlue,    23, "pəncərə", "IMAGE\\PENCERE.JPG", "WAVE\\PENCERE.wav"},
    {"R",  2, 7, 'R', "R r ", kBlue,    kBlue,    24, "radio",   "IMAGE\\RADIO.JPG",   "WAVE\\RADIO.wav"},
    {"S",  3, 0, 'L', "S s",  kBlue,    kBlue,    25, "saat",    "IMAGE\\SAAT.JPG",    "WAVE\\SAAT.wav"},
    {"SS", 3, 1, 'L', "Ş ş",  kBlue,    kBlue,    26, "şir",     "IMAGE\\SIR.jpg",     "WAVE\\SIR.wav"},
    {"T",  3, 2, 'L', "T t ", kBlue,    kBlue,    27, "tısbağa", "IMAGE\\TISBAGA.jpg", "WAVE\\TISBAGA.wav"},
    {"U",  3, 3, 'L', "U u",  kCrimson, kCrimson, 28, "uşaq",    "IMAGE\\USAQ.JPG",    "WAVE\\USAQ.wav"},
    {"UU", 3, 4, 'R', "Ü ü",  kRed,     kCrimson, 29, "üzüm",    "IMAGE\\UZUM.JPG",    "WAVE\\UZUM.wav"},
    {"V",  3, 5, 'R', "V v",  kBlue,    kBlue,    30, "divar",   "IMAGE\\DUVAR.JPG",   "WAVE\\DUVAR.wav"},
    {"Y",  3, 6, 'R', "Y y",  kBlue,    kBlue,    31, "yarpaq",  "IMAGE\\YARPAQ.JPG",  "WAVE\\YARPAQ.wav"},
    {"Z",  3, 7, 'R', "Z z",  kBlue,    kBlue,    32, "zürafə",  "IMAGE\\ZURAFE.JPG",  "WAVE\\ZURAFE.wav"},
};
// clang-format on

int indexOf(const QString &code)
{
    // Compares whole codes, so "I" does not stop at "II". A code that is not in the table ends the
    // test program through qFatal, which does not return; that is why no return value follows it.
    for (int i = 0; i < 32; ++i)
        if (code == QLatin1String(kLetters[i].code))
            return i;
    qFatal("no letter %s", qPrintable(code));
}

// Every key picture in the fixture has its own size and colour, so the size alone tells which file was read.
QSize fixtureSize(int i) { return QSize(60 + 3 * i, 40 + i); }
// Hues are spread over the colour circle in steps of about 11 degrees: index 1 gives 360 / 32 =
// 11, index 31 gives 348. The last stays below 360, so it does not wrap round to the first.
QColor fixtureColor(int i) { return QColor::fromHsv((i * 360) / 32, 200, 220); }

// The tables write paths with backslashes, which are ordinary name characters on Linux, so
// "IMAGE\AYI.jpg" becomes "IMAGE/AYI.jpg". Upper and lower case stay as they are and have to match
// the file name where the file system tells them apart.
QString fixturePath(const char *tablePath)
{
    return QString::fromLatin1(tablePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Each channel may be off by at most 11; a difference of 12 already fails. Exact equality would be
// too strict for pictures stored as JPEG, which does not keep colours to the last digit.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// Gives a test one row for each letter, named by its code. The column name "i" has to match the
// QFETCH(int, i) in each test that uses these rows.
void addLetterRows()
{
    QTest::addColumn<int>("i");
    for (int i = 0; i < 32; ++i)
        QTest::newRow(kLetters[i].code) << i;
}

} // namespace

// The helpers up to writeKeyPicture stand before the private slots section on purpose: Qt Test
// runs private slots as tests, so a helper moved down there without parameters would be taken for
// one.
class TstBoard : public QObject, protected SectionFixture<TForm_Tafel> {
    Q_OBJECT
    Panel *tile(int i) const { return child<Panel>(QStringLiteral("Panel") + QLatin1String(kLetters[i].code)); }
    Label *label(int i) const { return child<Label>(QStringLiteral("Label") + QLatin1String(kLetters[i].code)); }
    PictureBox *picture(int i) const
    {
        return child<PictureBox>(QStringLiteral("Image") + QLatin1String(kLetters[i].code));
    }
    // Here and in the next helpers any side other than 'L' means the right pane, so a wrong letter
    // in the table would not stop the test but quietly look at the right one.
    Panel *pane(char side) const { return child<Panel>(side == 'L' ? "Panel6" : "Panel7"); }
    PictureBox *panePicture(char side) const { return child<PictureBox>(side == 'L' ? "Image31" : "Image32"); }
    PictureBox *loudspeaker(char side) const
    {
        return child<PictureBox>(side == 'L' ? "ImageLautsprecher1" : "ImageLautsprecher2");
    }
    static char otherSide(char side) { return side == 'L' ? 'R' : 'L'; }
    TextLine *nameBox() const { return child<TextLine>("TextName"); }
    TextLine *strip() const { return child<TextLine>("TextPlus"); }
    // The word list is taken from the catalogue, not from the table above, so comparing with it
    // proves that the strip shows the right letter's entry but not that the wording is correct.
    // The code must exist in the catalogue, as the result is dereferenced at once.
    static QString wordList(int i)
    {
        return QString::fromUtf8(AlphabetCatalogue::byCode(QString::fromLatin1(kLetters[i].code))->wordList);
    }
    // At rest means a white label with the letter in its own colour. No hoverColor is white, so
    // atRest and marked cannot both hold; both can be false if just one of the two colours has
    // changed, and then the checks of either kind fail.
    bool atRest(int i) const
    {
        return label(i)->background() == BgrColor(kWhite) && label(i)->textColor() == BgrColor(kLetters[i].letterColor);
    }
    bool marked(int i) const
    {
        return label(i)->background() == BgrColor(kLetters[i].hoverColor) && label(i)->textColor() == BgrColor(kWhite);
    }
    // Lets one test body run on both halves of a tile. Any part other than "label" means the
    // picture, so a misspelt part would test the picture twice. The cast is needed because the two
    // branches have unrelated pointer types.
    QWidget *control(int i, const QString &which) const
    {
        return which == QLatin1String("label") ? static_cast<QWidget *>(label(i)) : picture(i);
    }
    // Overwrites the file if it is there already. The reload tests use this while the window is
    // open, to see whether the next move reads the disk again.
    void writeKeyPicture(int i, QColor color, QSize size)
    {
        m_assets->writePicture(fixturePath(kLetters[i].keyPicture), color, size);
    }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so no hover, text or
    // recorded sound carries over from one row to the next. The order counts: the pictures are
    // written through the fixture, and they have to be on disk before a window exists that may
    // read them.
    void init()
    {
        startFixture();
        for (int i = 0; i < 32; ++i)
            writeKeyPicture(i, fixtureColor(i), fixtureSize(i));
        openWindow();
    }
    void cleanup() { endFixture(); }

    void startsAtRest()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form_Tafel"));
        QCOMPARE(m_window->mainPanel()->objectName(), QStringLiteral("PanelTAFEL"));
        QCOMPARE(m_window->mainPanel()->color(), 16711680);
        for (char side : {'L', 'R'}) {
            QVERIFY(pane(side)->isHidden());
            QVERIFY(loudspeaker(side)->isHidden());
            // No key picture is loaded before the first hover. Later tests rely on this when they
            // expect the pane that was not used to be empty.
            QVERIFY(panePicture(side)->picture().isNull());
        }
        QCOMPARE(nameBox()->text(), QStringLiteral("Qarvel"));
        QCOMPARE(strip()->text(), QStringLiteral("Azərbaycan əlifbasında birinci addım"));
        for (int i = 0; i < 32; ++i)
            QVERIFY2(atRest(i), kLetters[i].code);
        QVERIFY(m_sound->calls.isEmpty());
        // Building the window must not report anything, so later tests can count reports from
        // zero.
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void textBoxesLookAsDesigned_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QRect>("frameRect");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("boxRect");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        // Values follow the column order above. Both frames start at y 632, below the last tile
        // row, which ends at 2 + 157 * 3 + 156 = 629. The name box frame ends at x 3 + 222 = 225
        // and the word strip begins at 228.
        QTest::newRow("name box") << "PanelElyazma" << QRect(3, 632, 222, 104) << "TextName" << QRect(19, 19, 182, 64)
                                  << 40 << 65535 << 10066176;
        QTest::newRow("word strip") << "PanelTextPlus" << QRect(228, 632, 668, 104) << "TextPlus"
                                    << QRect(18, 19, 630, 64) << 37 << kWhite << kBlue;
    }
    void textBoxesLookAsDesigned()
    {
        QFETCH(QString, frame);
        QFETCH(QRect, frameRect);
        QFETCH(QString, box);
        QFETCH(QRect, boxRect);
        QFETCH(int, fontPx);
        QFETCH(int, text);
        QFETCH(int, background);
        Panel *f = child<Panel>(frame);
        TextLine *t = child<TextLine>(box);
        QCOMPARE(f->parentWidget(), m_window->mainPanel());
        QCOMPARE(f->geometry(), frameRect);
        QCOMPARE(f->color(), 12632256);
        // A disabled parent disables its children too, so the text box inside takes no mouse or
        // key input although it is never disabled itself here. textBoxesPassTheFocusOn has to
        // enable the frame before it can try the focus.
        QVERIFY(!f->isEnabled());
        QCOMPARE(t->parentWidget(), f);
        QCOMPARE(t->geometry(), boxRect);
        QCOMPARE(t->font().pixelSize(), fontPx);
        QVERIFY(!t->font().bold());
        QCOMPARE(t->textColor(), text);
        QCOMPARE(t->background(), background);
        QCOMPARE(t->focusPolicy(), Qt::NoFocus);
    }

    void tileGeometry_data() { addLetterRows(); }
    void tileGeometry()
    {
        QFETCH(int, i);
        const Expected &e = kLetters[i];
        Panel *t = tile(i);
        QCOMPARE(t->parentWidget(), m_window->mainPanel());
        // Tiles are 111 by 156 and step by 112 and 157, which leaves a gap of one pixel each way.
        // X in column 3, row 1 sits at 2 + 336 = 338 and 2 + 157 = 159. gapsReactToNothing aims at
        // these gaps, so a changed step has to be changed there as well.
        QCOMPARE(t->geometry(), QRect(2 + 112 * e.column, 2 + 157 * e.row, 111, 156));
        QCOMPARE(t->color(), kWhite);
        QCOMPARE(label(i)->parentWidget(), t);
        QCOMPARE(label(i)->geometry(), QRect(0, 0, 111, 59));
        QCOMPARE(label(i)->text(), QString::fromUtf8(e.caption));
        QCOMPARE(label(i)->font().pixelSize(), 49);
        QVERIFY(label(i)->font().bold());
        // Marking a tile paints the label's background, which would not be seen if the label were
        // transparent.
        QVERIFY(!label(i)->isTransparent());
        QCOMPARE(picture(i)->parentWidget(), t);
        QCOMPARE(picture(i)->geometry(), QRect(0, 61, 111, 95));
        QVERIFY(picture(i)->proportional());
        QVERIFY(picture(i)->center());
        QCOMPARE(label(i)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(picture(i)->cursor().shape(), Qt::PointingHandCursor);
        // The two rows between label and picture belong to the tile itself.
        for (int x : {0, 55, 110}) {
            // The label fills rows 0 to 58 and the picture starts at 61, so 59 and 60 have no
            // child under them. The three x values are the left edge, the middle and the right
            // edge.
            QCOMPARE(t->childAt(x, 58), label(i));
            QCOMPARE(t->childAt(x, 59), nullptr);
            QCOMPARE(t->childAt(x, 60), nullptr);
            QCOMPARE(t->childAt(x, 61), picture(i));
        }
    }

    void paneNeverCoversItsTile_data() { addLetterRows(); }
    void paneNeverCoversItsTile()
    {
        QFETCH(int, i);
        const char side = kLetters[i].pane;
        QCOMPARE(pane(side)->geometry(), side == 'L' ? QRect(2, 2, 447, 313) : QRect(450, 2, 447, 313));
        // If the pane opened over its own tile, it would come between the pointer and the tile.
        // The left pane spans x 2 to 448 and y 2 to 314: M in row 2 starts at y 316, just below
        // it, and D in column 4 starts at x 450, just beside it.
        QVERIFY(!pane(side)->geometry().intersects(tile(i)->geometry()));
        Mouse::move(label(i));
        QVERIFY(pane(side)->isVisible());
        QVERIFY(pane(otherSide(side))->isHidden());
        // The tile is still what the pointer finds at its centre.
        const QPoint centre = tile(i)->geometry().center();
        // Asks the board which child lies on top while the pane is open, which also depends on
        // stacking and visibility, where the check before it compares rectangles alone.
        QWidget *top = m_window->mainPanel()->childAt(centre);
        QVERIFY2(top == label(i) || top == picture(i) || top == tile(i), kLetters[i].code);
    }

    void paneLayout_data()
    {
        QTest::addColumn<char>("side");
        QTest::newRow("left") << 'L';
        QTest::newRow("right") << 'R';
    }
    void paneLayout()
    {
        QFETCH(char, side);
        QCOMPARE(pane(side)->parentWidget(), m_window->mainPanel());
        QCOMPARE(pane(side)->color(), kWhite);
        QCOMPARE(panePicture(side)->parentWidget(), pane(side));
        QCOMPARE(panePicture(side)->geometry(), QRect(0, 0, 447, 313));
        QVERIFY(panePicture(side)->proportional());
        QVERIFY(panePicture(side)->center());
        QCOMPARE(panePicture(side)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(loudspeaker(side)->parentWidget(), pane(side));
        // The loudspeaker sits in the middle of the pane: (447 - 64) / 2 gives 191 and (313 - 43)
        // / 2 gives 135, both rounded down.
        QCOMPARE(loudspeaker(side)->geometry(), QRect(191, 135, 64, 43));
        // Stacking: the pane above every tile, the loudspeaker above the key picture.
        const QObjectList &onBoard = m_window->mainPanel()->children();
        // Qt keeps sibling widgets in the children list from back to front, so a higher index
        // means drawn on top. A tile created or raised after the panes would end up above them and
        // fail here.
        for (int i = 0; i < 32; ++i)
            QVERIFY(onBoard.indexOf(pane(side)) > onBoard.indexOf(tile(i)));
        const QObjectList &inPane = pane(side)->children();
        QVERIFY(inPane.indexOf(loudspeaker(side)) > inPane.indexOf(panePicture(side)));
    }

    void hover_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("part");
        // Two rows for each letter, 64 in all, since the label and the picture of a tile are
        // separate widgets and each has to start the same hover. leaveKeepsTexts uses these rows
        // too.
        for (int i = 0; i < 32; ++i)
            for (const char *p : {"label", "picture"})
                QTest::addRow("%s %s", kLetters[i].code, p) << i << QString::fromLatin1(p);
    }
    void hover()
    {
        QFETCH(int, i);
        QFETCH(QString, part);
        const char side = kLetters[i].pane;
        Mouse::move(control(i, part));

        QVERIFY(pane(side)->isVisible());
        QVERIFY(pane(otherSide(side))->isHidden());
        QCOMPARE(strip()->text(), wordList(i));
        QCOMPARE(nameBox()->text(), QString::fromUtf8(kLetters[i].keyWord));
        QVERIFY(marked(i));
        // The other 31 tiles are checked as well, so a hover that marks a second tile or changes a
        // neighbour's colours is caught, not just one that misses its own tile.
        for (int j = 0; j < 32; ++j)
            if (j != i)
                QVERIFY2(atRest(j), kLetters[j].code);
        const QImage shown = panePicture(side)->picture();
        // The size says which file was read; the colour at the centre says that its contents
        // really arrived and not just an empty image of the right size.
        QCOMPARE(shown.size(), fixtureSize(i));
        QVERIFY(near(shown.pixelColor(shown.rect().center()), fixtureColor(i)));
        // Holds because the window is new for this row and nothing has been hovered on the other
        // side. After a walk across both sides the other pane keeps its last picture, as
        // movingFromCcToDSwitchesPanes shows.
        QVERIFY(panePicture(otherSide(side))->picture().isNull());
        QVERIFY(loudspeaker(side)->isHidden());
        QVERIFY(m_sound->calls.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void leaveKeepsTexts_data() { hover_data(); }
    void leaveKeepsTexts()
    {
        QFETCH(int, i);
        QFETCH(QString, part);
        const char side = kLetters[i].pane;
        Mouse::move(control(i, part));
        Mouse::leave(control(i, part));

        QVERIFY(pane('L')->isHidden());
        QVERIFY(pane('R')->isHidden());
        QVERIFY(atRest(i));
        QCOMPARE(strip()->text(), wordList(i));
        QCOMPARE(nameBox()->text(), QString::fromUtf8(kLetters[i].keyWord));
        // Leaving hides the pane but does not empty it: the picture stays loaded in the hidden
        // pane, as the two texts stay in their boxes.
        QCOMPARE(panePicture(side)->picture().size(), fixtureSize(i));
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // Each move reads the file again: a picture changed on disk between two moves is what shows.
    void everyMoveReloadsThePicture_data() { addLetterRows(); }
    void everyMoveReloadsThePicture()
    {
        QFETCH(int, i);
        const char side = kLetters[i].pane;
        Mouse::move(label(i), QPoint(10, 10));
        QCOMPARE(panePicture(side)->picture().size(), fixtureSize(i));
        writeKeyPicture(i, Qt::black, QSize(33, 22));
        // One pixel further on the same label, with no leave in between, so a reload that happened
        // just on entering the tile would fail here. 33 by 22 is smaller than any fixture size,
        // which start at 60 by 40, so the two cannot be confused.
        Mouse::move(label(i), QPoint(11, 10));
        QCOMPARE(panePicture(side)->picture().size(), QSize(33, 22));
        QVERIFY(marked(i));
    }

    // From the letter down to the picture the pointer crosses the tile's own strip:
    // the pane hides and comes back, the mark goes and comes back, the picture is read again.
    void labelToPictureAcrossTheStrip()
    {
        const int i = indexOf("M");
        const char side = kLetters[i].pane;
        Mouse::move(label(i));
        Mouse::leave(label(i));
        QVERIFY(pane(side)->isHidden());
        QVERIFY(atRest(i));
        writeKeyPicture(i, Qt::black, QSize(33, 22));
        Mouse::move(picture(i));
        QVERIFY(pane(side)->isVisible());
        QVERIFY(marked(i));
        QCOMPARE(panePicture(side)->picture().size(), QSize(33, 22));
    }

    void movingFromCcToDSwitchesPanes()
    {
        const int cc = indexOf("CC"), d = indexOf("D");
        Mouse::move(label(cc));
        QVERIFY(pane('R')->isVisible());
        QVERIFY(pane('L')->isHidden());
        Mouse::leave(label(cc));
        Mouse::move(label(d));
        QVERIFY(pane('R')->isHidden());
        QVERIFY(pane('L')->isVisible());
        QVERIFY(atRest(cc));
        QVERIFY(marked(d));
        QCOMPARE(panePicture('L')->picture().size(), fixtureSize(d));
        // The hidden right pane still holds the picture of CC, 69 by 43 for index 3, while the
        // left one shows that of D, 72 by 44 for index 4. Each side keeps its own picture.
        QCOMPARE(panePicture('R')->picture().size(), fixtureSize(cc));
        QCOMPARE(nameBox()->text(), QStringLiteral("dəvə"));
    }

    // The same walk with the pointer itself, so the leave and enter come from the window system.
    void pointerWalkFromCcToD()
    {
        const int cc = indexOf("CC"), d = indexOf("D");
        QWindow *window = m_window->windowHandle();
        QTest::mouseMove(window, label(cc)->mapTo(m_window, QPoint(100, 30)));
        // The move goes to the window and its effect arrives through the event loop, so the check
        // is retried until it holds or times out. The plain checks after it are then sound, as the
        // hover has already run.
        QTRY_VERIFY(pane('R')->isVisible());
        QVERIFY(marked(cc));
        // The right pane still lies over D when the pointer gets there; the pointer finds D
        // through it with its first move.
        QTest::mouseMove(window, label(d)->mapTo(m_window, QPoint(5, 30)));
        QTRY_VERIFY(pane('L')->isVisible());
        QVERIFY(pane('R')->isHidden());
        QVERIFY(atRest(cc));
        QVERIFY(marked(d));
    }

    void clickPlays_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("call");
        for (int i = 0; i < 32; ++i) {
            // A click on the letter plays an embedded sound by number, a click on the picture
            // plays a file by its table path. The strings are in the form in which the fixture's
            // sound recorder notes its calls, so they include the backslashes of the path.
            QTest::addRow("%s letter", kLetters[i].code)
                << i << QStringLiteral("label") << QStringLiteral("embedded:%1").arg(kLetters[i].sound);
            QTest::addRow("%s picture", kLetters[i].code)
                << i << QStringLiteral("picture") << QStringLiteral("file:") + QString::fromLatin1(kLetters[i].keySound);
        }
    }
    // Press, click, release: the loudspeaker of the letter's pane is up when the sound starts and down after.
    void clickPlays()
    {
        QFETCH(int, i);
        QFETCH(QString, part);
        QFETCH(QString, call);
        const char side = kLetters[i].pane;
        QWidget *w = control(i, part);
        QStringList seen;
        // Runs at the moment a sound is asked for, which is the one time the loudspeaker can be
        // seen up during a click: by the time release returns it is hidden again. It captures
        // locals by reference, so nothing may be played through it once this function has
        // returned.
        m_sound->onPlay = [&] {
            seen << QStringLiteral("speaker %1, other %2")
                        .arg(loudspeaker(side)->isVisible() ? "up" : "down",
                             loudspeaker(otherSide(side))->isVisible() ? "up" : "down");
        };
        Mouse::move(w);
        Mouse::press(w);
        QVERIFY(loudspeaker(side)->isVisible());
        // The press raises the loudspeaker but plays nothing; the sound comes with the release, so
        // a press can still be called off by letting go elsewhere.
        QVERIFY(m_sound->calls.isEmpty());
        Mouse::release(w);
        QCOMPARE(m_sound->calls, QStringList{call});
        QCOMPARE(seen, QStringList{QStringLiteral("speaker up, other down")});
        QVERIFY(loudspeaker(side)->isHidden());
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void pressWithoutClick_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releaseOutside");
        // Four tiles stand for the rest: A and Z use the right pane, D and Q the left, and both
        // the upper and the lower half of the board are covered. With two parts and three ways to
        // miss a click this makes 24 rows.
        for (const char *code : {"A", "D", "Q", "Z"}) {
            for (const char *p : {"label", "picture"}) {
                QTest::addRow("%s %s right button", code, p) << code << p << int(Qt::RightButton) << false;
                QTest::addRow("%s %s middle button", code, p) << code << p << int(Qt::MiddleButton) << false;
                QTest::addRow("%s %s released outside", code, p) << code << p << int(Qt::LeftButton) << true;
            }
        }
    }
    void pressWithoutClick()
    {
        QFETCH(QString, code);
        QFETCH(QString, part);
        QFETCH(int, button);
        QFETCH(bool, releaseOutside);
        const int i = indexOf(code);
        const char side = kLetters[i].pane;
        QWidget *w = control(i, part);
        const auto b = Qt::MouseButton(button);
        Mouse::move(w);
        Mouse::press(w, b);
        // The loudspeaker answers to any of the tested buttons, also those that never make a
        // click. It must go down again on release in each case, even when the pointer is no longer
        // on the control.
        QVERIFY(loudspeaker(side)->isVisible());
        QVERIFY(loudspeaker(otherSide(side))->isHidden());
        Mouse::release(w, b, releaseOutside ? QPoint(w->width() + 20, w->height() + 20) : QPoint(-1, -1));
        QVERIFY(loudspeaker(side)->isHidden());
        QVERIFY(m_sound->calls.isEmpty());
    }

    void missingPictureReportsOnEveryMove_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<bool>("broken");
        // Each letter is tried with its file removed, and four more rows have a file that exists
        // but holds no picture, so both ways of failing to load must end in the same report.
        for (int i = 0; i < 32; ++i)
            QTest::addRow("%s missing", kLetters[i].code) << i << false;
        for (const char *code : {"A", "EE", "T", "Z"})
            QTest::addRow("%s not a picture", code) << indexOf(code) << true;
    }
    // Steps 1 to 4 stand on each move, the load fails with one report per move,
    // and the pane keeps the picture it showed before.
    void missingPictureReportsOnEveryMove()
    {
        QFETCH(int, i);
        QFETCH(bool, broken);
        const char side = kLetters[i].pane;
        // Some other letter of the same pane shows its picture first.
        int before = -1;
        // Picks the first other letter on the same side: B for A, and E for D, since D is itself
        // the first one on the left. Without an earlier picture in that pane there would be
        // nothing to show that a failed load leaves it alone.
        for (int j = 0; j < 32 && before < 0; ++j)
            if (j != i && kLetters[j].pane == side)
                before = j;
        Mouse::move(label(before));
        Mouse::leave(label(before));
        const QString real = m_assets->workDir() + QLatin1Char('/') + fixturePath(kLetters[i].keyPicture);
        if (broken)
            m_assets->writeBytes(fixturePath(kLetters[i].keyPicture), QByteArray("no picture in here"));
        else
            QVERIFY(QFile::remove(real));

        for (int move = 1; move <= 3; ++move) {
            Mouse::move(picture(i), QPoint(10 + move, 20));
            // Counts up with the moves: a failed load is not remembered, so each move tries the
            // file again and adds one report. Each round moves one pixel, from x 11 to 13.
            QCOMPARE(m_errors->reasons.size(), move);
            QVERIFY(pane(side)->isVisible());
            QCOMPARE(strip()->text(), wordList(i));
            QCOMPARE(nameBox()->text(), QString::fromUtf8(kLetters[i].keyWord));
            QVERIFY(marked(i));
            QCOMPARE(panePicture(side)->picture().size(), fixtureSize(before));
        }
        // The report has to name the file as the table writes it, backslashes and all, so the path
        // must not be converted before it goes into the message.
        QVERIFY(m_errors->reasons.constLast().contains(QString::fromLatin1(kLetters[i].keyPicture)));
        // The leave still brings the tile back to rest.
        Mouse::leave(picture(i));
        QVERIFY(pane(side)->isHidden());
        QVERIFY(atRest(i));
        QCOMPARE(m_errors->reasons.size(), 3);
    }

    // Straight from one tile to a tile of the same pane whose key picture is missing. The real
    // error box takes the pointer, and Qt sends the tile a leave while it opens: the steps the
    // hover did before the failure stand. The next tile the pointer finds takes over.
    void errorBoxKeepsWhatTheHoverDid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("B to C") << QStringLiteral("B") << QStringLiteral("C");
        QTest::newRow("D to E") << QStringLiteral("D") << QStringLiteral("E");
        QTest::newRow("Z to Y") << QStringLiteral("Z") << QStringLiteral("Y");
    }
    void errorBoxKeepsWhatTheHoverDid()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const int a = indexOf(from.toLatin1().constData()), b = indexOf(to.toLatin1().constData());
        const char side = kLetters[b].pane;
        // Both letters must share a pane, otherwise the first hover would not have left a picture
        // and a state in the pane that the second one takes over.
        QCOMPARE(kLetters[a].pane, side);
        QVERIFY(QFile::remove(m_assets->workDir() + QLatin1Char('/') + fixturePath(kLetters[b].keyPicture)));
        int reports = 0;
        // Replaces the fixture's sink, so these reports are counted here and not in m_errors. The
        // leave is sent from inside the report, while the hover is still running. The lambda
        // refers to locals, so the old sink must be back before this function ends; no QVERIFY or
        // QCOMPARE may stand before that point, as a failing one returns at once.
        ErrorReport::Sink previous = ErrorReport::setSink([&](ErrorReport::Kind, const QString &, const QString &) {
            ++reports;
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label(b), &leave);
        });
        Mouse::move(label(a));
        Mouse::leave(label(a));
        Mouse::move(label(b));
        ErrorReport::setSink(previous);
        QCOMPARE(reports, 1);
        QVERIFY(pane(side)->isVisible());
        QVERIFY(marked(b));
        QCOMPARE(nameBox()->text(), QString::fromUtf8(kLetters[b].keyWord));
        QCOMPARE(strip()->text(), wordList(b));
        // The pointer comes back elsewhere, on A: the tile's leave never came, A's hover brings it
        // to rest.
        Mouse::move(label(indexOf("A")));
        // The leave for this tile was spent during the error, so its mark can be cleared only by
        // the next hover. If hovering did not put the previous tile to rest, two tiles would now
        // be marked.
        QVERIFY(atRest(b));
        QVERIFY(marked(indexOf("A")));
    }

    void onlyTheLastHoveredTileIsMarked()
    {
        for (const char *code : {"A", "K", "Q", "Z", "I", "II"}) {
            const int i = indexOf(code);
            Mouse::move(picture(i));
            Mouse::leave(picture(i));
            Mouse::move(label(i));
            // The last tile is not left, so its mark has to stay. The texts are compared with
            // strcmp because == on two char pointers would compare addresses.
            if (std::strcmp(code, "II") != 0)
                Mouse::leave(label(i));
        }
        const int last = indexOf("II");
        for (int j = 0; j < 32; ++j)
            QVERIFY2(j == last ? marked(j) : atRest(j), kLetters[j].code);
        QVERIFY(pane('L')->isVisible());
        QVERIFY(pane('R')->isHidden());
        QCOMPARE(nameBox()->text(), QStringLiteral("qarpız"));
    }

    // A typed letter marks its tile and speaks it; capital and small find the same tile, and the
    // dotted and dotless i stay apart.
    void typedLetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("i");
        QTest::newRow("a") << "a" << indexOf("A");
        QTest::newRow("A") << "A" << indexOf("A");
        QTest::newRow("ə") << QString::fromUtf8("ə") << indexOf("EE");
        QTest::newRow("Ğ") << QString::fromUtf8("Ğ") << indexOf("GG");
        QTest::newRow("ı") << QString::fromUtf8("ı") << indexOf("II");
        QTest::newRow("I") << "I" << indexOf("II");
        // The usual upper case of "i" is "I", which on this board is the dotless letter. A lookup
        // through plain upper-casing would therefore mark II, sound 14, where this row expects I,
        // sound 13.
        QTest::newRow("i") << "i" << indexOf("I");
        QTest::newRow("İ") << QString::fromUtf8("İ") << indexOf("I");
        QTest::newRow("ç, under its own pane's neighbour") << QString::fromUtf8("ç") << indexOf("CC");
        QTest::newRow("z") << "z" << indexOf("Z");
    }
    void typedLetter()
    {
        QFETCH(QString, typed);
        QFETCH(int, i);
        const char side = kLetters[i].pane;
        Keys::type(m_window, typed);

        QVERIFY(marked(i));
        for (int j = 0; j < 32; ++j)
            if (j != i)
                QVERIFY2(atRest(j), kLetters[j].code);
        QVERIFY(pane(side)->isVisible());
        QVERIFY(pane(otherSide(side))->isHidden());
        QCOMPARE(nameBox()->text(), QString::fromUtf8(kLetters[i].keyWord));
        QCOMPARE(strip()->text(), wordList(i));
        QCOMPARE(panePicture(side)->picture().size(), fixtureSize(i));
        // A typed letter plays the letter's own embedded sound, never the key word's file, and
        // exactly once. Comparing the whole list also catches a second call.
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(kLetters[i].sound)});
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // Keys that are no letter of the alphabet, and a held key's repeats, do nothing.
    void keysThatDoNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("autoRepeat");
        QTest::newRow("w") << "w" << false;
        QTest::newRow("digit") << "5" << false;
        // The last value marks the key event as an automatic repeat. No first press comes before
        // it, so the row shows that a repeat by itself does nothing.
        QTest::newRow("a held") << "a" << true;
    }
    void keysThatDoNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, autoRepeat);
        Keys::type(m_window, typed, autoRepeat);
        for (int j = 0; j < 32; ++j)
            QVERIFY2(atRest(j), kLetters[j].code);
        QVERIFY(pane('L')->isHidden());
        QVERIFY(pane('R')->isHidden());
        QVERIFY(m_sound->calls.isEmpty());
    }

    // One letter after another leaves one mark; the pointer takes over again as soon as it moves,
    // and a tile the pointer rests on lets go when a letter is typed.
    void typingAndThePointer()
    {
        Keys::type(m_window, QStringLiteral("d"));
        Keys::type(m_window, QStringLiteral("a"));
        for (int j = 0; j < 32; ++j)
            QVERIFY2(j == indexOf("A") ? marked(j) : atRest(j), kLetters[j].code);
        // D opened the left pane and A opens the right one, so the typed letter has to close the
        // other side itself; no leave event comes to do it.
        QVERIFY(pane('L')->isHidden());

        Mouse::move(label(indexOf("Z")));
        for (int j = 0; j < 32; ++j)
            QVERIFY2(j == indexOf("Z") ? marked(j) : atRest(j), kLetters[j].code);
        QVERIFY(pane('R')->isVisible());

        // The pointer has not left Z, so Z gets no leave event. The typed letter itself has to put
        // that tile to rest and close the right pane.
        Keys::type(m_window, QStringLiteral("k"));
        for (int j = 0; j < 32; ++j)
            QVERIFY2(j == indexOf("K") ? marked(j) : atRest(j), kLetters[j].code);
        QVERIFY(pane('L')->isVisible());
        QVERIFY(pane('R')->isHidden());

        // Tiles and panes start at 2, so (1, 1) belongs to the board alone. K was marked by a key
        // and gets no leave, so the move over the board has to clear the mark and close the pane.
        Mouse::move(m_window->mainPanel(), QPoint(1, 1)); // the board's edge, beside the pane
        for (int j = 0; j < 32; ++j)
            QVERIFY2(atRest(j), kLetters[j].code);
        QVERIFY(pane('L')->isHidden());
    }

    // A typed letter's pane lies over other tiles. The pointer there is on those tiles: a move
    // marks the one below and a click on it plays it, also with no move between key and click.
    void typedPaneLetsThePointerThrough_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("moved");
        // The pane of K is the left one and lies over columns 0 to 3 of the two upper rows, so A
        // and X are under it. The pane of A is the right one and lies over K and D.
        QTest::newRow("k, then A's letter after a move") << "k" << "A" << "label" << true;
        QTest::newRow("k, then A's letter at once") << "k" << "A" << "label" << false;
        QTest::newRow("k, then X's picture after a move") << "k" << "X" << "picture" << true;
        QTest::newRow("a, then K's letter at once") << "a" << "K" << "label" << false;
        QTest::newRow("a, then D's picture after a move") << "a" << "D" << "picture" << true;
    }
    void typedPaneLetsThePointerThrough()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, part);
        QFETCH(bool, moved);
        // Upper-casing turns the typed letter into a code just for letters whose capital is the
        // code, as with k and a here. "ə" would become "Ə", whose code is "EE", and indexOf would
        // end the program.
        const int i = indexOf(code), t = indexOf(typed.toUpper());
        QWidget *w = control(i, part);
        Mouse::move(w);
        Keys::type(m_window, typed);
        QVERIFY(pane(kLetters[t].pane)->isVisible());
        // Makes sure the pane really covers the tile, or clicking through it would prove nothing.
        QVERIFY(pane(kLetters[t].pane)->geometry().intersects(tile(i)->geometry()));
        if (moved) {
            // A few pixels away from the centre, so that the pointer really changes its place.
            // This move is enough to close the typed letter's pane and hand the mark to the tile
            // underneath.
            Mouse::move(w, w->rect().center() + QPoint(3, 2));
            QVERIFY(pane(kLetters[t].pane)->isHidden());
            QVERIFY(marked(i));
            QVERIFY(atRest(t));
            QVERIFY(pane(kLetters[i].pane)->isVisible());
        }
        Mouse::click(w);
        const QString played = part == QLatin1String("label")
            ? QStringLiteral("embedded:%1").arg(kLetters[i].sound)
            : QStringLiteral("file:") + QString::fromLatin1(kLetters[i].keySound);
        // Two sounds in this order: the typed letter first, then the tile that was clicked through
        // the pane. A pane that swallowed the click would leave just the first.
        QCOMPARE(m_sound->calls, (QStringList{QStringLiteral("embedded:%1").arg(kLetters[t].sound), played}));
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // Space plays the last sound again, whichever way it came; a held Space plays it once.
    void spaceReplays()
    {
        // Before anything has been played Space has nothing to repeat and must stay silent.
        Keys::space(m_window);
        QVERIFY(m_sound->calls.isEmpty());
        Mouse::click(picture(indexOf("B")));
        Keys::space(m_window);
        // The true marks a repeat from a held key and adds no sound. The expected list therefore
        // has four entries: B's file from the click and from the first Space, then 26 from typing
        // ş and from the last Space.
        Keys::space(m_window, true);
        Keys::type(m_window, QString::fromUtf8("ş"));
        Keys::space(m_window);
        QCOMPARE(m_sound->calls, (QStringList{"file:WAVE\\BALIQ.wav", "file:WAVE\\BALIQ.wav", "embedded:26",
                                              "embedded:26"}));
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("A label") << "LabelA" << QString::fromUtf8("A a, ayı");
        QTest::newRow("A picture") << "ImageA" << QString::fromUtf8("A a, ayı");
        // The key word in the table is " əlcək ", with a blank on either side. The name is
        // expected without them, so that it reads "Ə ə, əlcək" with a single blank after the
        // comma.
        QTest::newRow("Ə keeps no blanks") << "LabelEE" << QString::fromUtf8("Ə ə, əlcək");
        QTest::newRow("dotless") << "LabelII" << QString::fromUtf8("I ı, qarpız");
        QTest::newRow("dotted") << "ImageI" << QString::fromUtf8("İ i, it");
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QWidget *w = child<QWidget>(control);
        QTEST(w->accessibleName(), "name");
        QVERIFY(!w->accessibleDescription().isEmpty());
        QCOMPARE(m_window->accessibleName(), QString::fromUtf8("ABC lövhə"));
    }

    // Hiding and showing the window keeps what the last hover left.
    void hidingKeepsTheState()
    {
        const int i = indexOf("OO");
        Mouse::move(label(i));
        Mouse::leave(label(i));
        m_window->closeSection();
        m_window->showSection();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(nameBox()->text(), QStringLiteral("ördək"));
        QCOMPARE(strip()->text(), wordList(i));
        QVERIFY(pane('L')->isHidden());
        QVERIFY(pane('R')->isHidden());
        QVERIFY(atRest(i));
    }

    // The strip between letter and picture, the gaps between tiles and the panes' own
    // background react to nothing.
    void gapsReactToNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        // Both rows of a tile's strip are tried, 60 on A and 59 on Z. On the board, A ends at x
        // 112 and B starts at 114, so 113 is between them; row 0 ends at y 157 and row 1 starts at
        // 159, so 158 is.
        QTest::newRow("strip of A") << "PanelA" << QPoint(50, 60);
        QTest::newRow("strip of Z") << "PanelZ" << QPoint(50, 59);
        QTest::newRow("gap between A and B") << "PanelTAFEL" << QPoint(113, 80);
        QTest::newRow("gap between rows 0 and 1") << "PanelTAFEL" << QPoint(50, 158);
        QTest::newRow("board edge") << "PanelTAFEL" << QPoint(1, 1);
    }
    void gapsReactToNothing()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QWidget *w = m_window->findChild<QWidget *>(target);
        QVERIFY(w);
        // Confirms that the point hits the bare panel. If a control lay there, sending events
        // straight to the panel would pass it by and the test would prove nothing.
        QCOMPARE(w->childAt(at), nullptr);
        Mouse::move(w, at);
        Mouse::press(w, Qt::LeftButton, at);
        Mouse::release(w, Qt::LeftButton, at);
        Mouse::leave(w);
        QVERIFY(pane('L')->isHidden());
        QVERIFY(pane('R')->isHidden());
        QVERIFY(loudspeaker('L')->isHidden());
        QVERIFY(loudspeaker('R')->isHidden());
        for (int i = 0; i < 32; ++i)
            QVERIFY(atRest(i));
        QCOMPARE(nameBox()->text(), QStringLiteral("Qarvel"));
        QVERIFY(m_sound->calls.isEmpty());
    }

    void onlyThePictureOfXHasAHint_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("ImageX") << "ImageX" << "xoruz";
        QTest::newRow("LabelX") << "LabelX" << QString();
        QTest::newRow("ImageA") << "ImageA" << QString();
        QTest::newRow("ImageH") << "ImageH" << QString();
        QTest::newRow("Image32") << "Image32" << QString();
    }
    void onlyThePictureOfXHasAHint()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QToolTip::hideText();
        QWidget *w = child<QWidget>(control);
        // Sends the request for a hint directly to the control, so the test does not depend on how
        // long a pointer must rest before Qt asks for one.
        QHelpEvent e(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &e);
        if (hint.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), hint);
        }
        QToolTip::hideText();
    }

    // Should a text box get the focus anyway, it passes the focus straight on.
    void textBoxesPassTheFocusOn_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("box");
        QTest::newRow("TextName") << "PanelElyazma" << "TextName";
        QTest::newRow("TextPlus") << "PanelTextPlus" << "TextPlus";
    }
    void textBoxesPassTheFocusOn()
    {
        QFETCH(QString, frame);
        QFETCH(QString, box);
        m_window->activateWindow();
        // A widget has the focus just while its window is active. Without waiting for that,
        // hasFocus would be false for any widget and the checks below would pass for the wrong
        // reason.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // As designed the frame is disabled and the box has no focus policy, so the focus would
        // never arrive. Both bars are lifted here to reach the box's own handling.
        child<Panel>(frame)->setEnabled(true);
        TextLine *t = child<TextLine>(box);
        t->setFocusPolicy(Qt::StrongFocus);
        t->setFocus(Qt::OtherFocusReason);
        QVERIFY(!t->hasFocus());
        // Passing the focus on must not put it into the other text box either, which is why both
        // are checked.
        QWidget *other = box == QLatin1String("TextName") ? child<QWidget>("TextPlus") : child<QWidget>("TextName");
        QVERIFY(!other->hasFocus());
    }

    // The letter picked by name is never another one: "I" is İ i and "II" is I ı.
    void dottedAndDotlessI_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("keyWord");
        QTest::newRow("İ i") << "I" << QStringLiteral("İ i") << 13 << QStringLiteral("it");
        QTest::newRow("I ı") << "II" << QStringLiteral("I ı") << 14 << QStringLiteral("qarpız");
    }
    void dottedAndDotlessI()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(int, sound);
        QFETCH(QString, keyWord);
        Label *l = child<Label>(QStringLiteral("Label") + code);
        QCOMPARE(l->text(), caption);
        Mouse::move(l);
        QCOMPARE(nameBox()->text(), keyWord);
        Mouse::click(l);
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(sound)});
    }

    // The texts fit their boxes at the designed sizes, every letter drawn from the box's own font.
    void textsFit_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("box");
        for (int i = 0; i < 32; ++i)
            for (const char *b : {"TextPlus", "TextName", "Label"})
                QTest::addRow("%s %s", kLetters[i].code, b) << i << QString::fromLatin1(b);
    }
    void textsFit()
    {
        QFETCH(int, i);
        QFETCH(QString, box);
        // The hover fills the strip and the name box with this letter's texts, so the boxes are
        // measured with what they show in use; startTextsFit covers the texts shown before any
        // hover.
        Mouse::move(label(i));
        QWidget *w = box == QLatin1String("Label") ? static_cast<QWidget *>(label(i)) : child<QWidget>(box);
        const QString text = box == QLatin1String("Label") ? label(i)->text() : child<TextLine>(box)->text();
        const QFontMetrics m(w->font());
        QVERIFY2(m.horizontalAdvance(text) <= w->width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 px in a %3 px box")
                                .arg(text).arg(m.horizontalAdvance(text)).arg(w->width())));
        QVERIFY(m.height() <= w->height());
        // Asks the one font face behind the box. Ordinary drawing and measuring borrow a missing
        // letter from another font, so a gap would not show in the width check above.
        const QRawFont raw = QRawFont::fromFont(w->font());
        for (const QChar c : text)
            QVERIFY2(c.isSpace() || raw.supportsCharacter(c), qPrintable(QStringLiteral("%1 lacks %2").arg(raw.familyName(), c)));
    }

    // Every tile's letters are drawn whole: the marks above the capitals (Ğ İ Ö Ü) and the tails
    // below (ç ğ ş) keep a row of the tile's white between them and the label's edge.
    void tileLettersAreWhole_data() { addLetterRows(); }
    void tileLettersAreWhole()
    {
        QFETCH(int, i);
        Label *l = label(i);
        // Converted to a format without transparency, so that pixels can be compared as plain
        // numbers.
        const QImage shot = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The corner pixel serves as the background colour. This relies on no letter reaching the
        // corner, since ink there would turn the comparison round.
        const QRgb white = shot.pixel(0, 0);
        int inkRows = 0;
        for (int y = 0; y < shot.height(); ++y) {
            bool ink = false;
            // Any pixel that differs counts as ink, also the pale ones at smoothed edges, so even
            // a faint touch on the first or last row fails.
            for (int x = 0; x < shot.width(); ++x)
                ink |= shot.pixel(x, y) != white;
            if (ink && (y == 0 || y == shot.height() - 1))
                QFAIL(qPrintable(QStringLiteral("\"%1\" touches the label's %2 edge").arg(l->text(), y == 0 ? "top" : "bottom")));
            inkRows += ink;
        }
        // Keeps an empty label from passing: with no ink at all, nothing would touch an edge. At a
        // height of 59 more than 29 rows need ink.
        QVERIFY2(inkRows > shot.height() / 2, "the letters are drawn");
    }

    void startTextsFit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("TextPlus") << "TextPlus";
        QTest::newRow("TextName") << "TextName";
    }
    void startTextsFit()
    {
        QFETCH(QString, box);
        TextLine *t = child<TextLine>(box);
        QVERIFY2(t->textWidth() <= t->width(), qPrintable(QString::number(t->textWidth())));
    }

    void fontHasEveryLetter_data()
    {
        QTest::addColumn<int>("px");
        // The three rows are the sizes and weights that the strip, the name box and the tile
        // letters have in the layout tests, so a size changed there belongs here too.
        QTest::addColumn<bool>("bold");
        QTest::newRow("word strip 37") << 37 << false;
        QTest::newRow("name box 40") << 40 << false;
        QTest::newRow("letter 49 bold") << 49 << true;
    }
    void fontHasEveryLetter()
    {
        QFETCH(int, px);
        QFETCH(bool, bold);
        const QFont f = tahoma(px, bold);
        const QRawFont raw = QRawFont::fromFont(f);
        QVERIFY(raw.isValid());
        // Qt quietly replaces a family it cannot find. Comparing with the family actually used
        // shows that the letters checked below belong to the intended font and not to such a
        // replacement.
        QCOMPARE(QFontInfo(f).family(), tahomaFamily());
        for (const QChar c : azerbaijaniLetters())
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QStringLiteral("%1 lacks %2").arg(raw.familyName(), c)));
    }

    // A family stands in for Tahoma only where it has every letter: what fontconfig records
    // of each installed family agrees with the glyphs of the family's own face; a family that is
    // not installed, or a name that stands for another family, has none.
    void familiesWithTheLetters_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("not installed") << "Tahoma Nowhere";
        // The rows come from the fonts installed where the test runs, so their number and names
        // differ between machines. The row above them is a name meant to be missing, for the case
        // where the answer must be no.
        for (const QString &family : QFontDatabase::families())
            QTest::newRow(qPrintable(family)) << family;
    }
    void familiesWithTheLetters()
    {
        QFETCH(QString, family);
        bool glyphs = QFontDatabase::families().contains(family);
        if (glyphs) {
            QFont f(family);
            f.setPixelSize(20);
            // Without this Qt may take a missing letter from another family, and the family would
            // seem to have letters it lacks.
            f.setStyleStrategy(QFont::NoFontMerging);
            // a name that stands for another family (Sans Serif) does not count
            glyphs = QFontInfo(f).family().compare(family, Qt::CaseInsensitive) == 0;
            const QRawFont raw = QRawFont::fromFont(f);
            // A single missing letter is enough to make the result false, and it stays false for
            // the rest of the loop.
            for (const QChar c : azerbaijaniLetters())
                glyphs = glyphs && raw.supportsCharacter(c);
        }
        QCOMPARE(familyHasAllLetters(family), glyphs);
    }

    // The tile pictures the board asks for are the ones the program carries, in their formats and sizes.
    void tilePictures_data() { addLetterRows(); }
    void tilePictures()
    {
        QFETCH(int, i);
        const QString code = QString::fromLatin1(kLetters[i].code);
        // Codes in neither list are expected as GIF. "I" is a PNG and "II" a JPEG, so mixing up
        // the two i letters shows in the format as well.
        const QStringList png{"CC", "I", "N", "P"}, jpeg{"EE", "II", "J", "R", "U", "UU"};
        const QByteArray format = png.contains(code) ? "png" : jpeg.contains(code) ? "jpeg" : "gif";
        // The pictures for the two i letters are one pixel wider than the 111 pixel box they are
        // shown in. picture() is expected to return the size of the image itself, not the size it
        // is drawn at.
        const QSize size = (code == QLatin1String("I") || code == QLatin1String("II")) ? QSize(112, 95) : QSize(111, 95);
        const QImage shown = picture(i)->picture();
        QVERIFY2(!shown.isNull(), "no tile picture");
        QCOMPARE(shown.size(), size);
        // The dot in the pattern keeps the codes apart: "ImageI.*" does not match a file whose
        // name starts with "ImageII.". The extension stays open, and exactly one match means a
        // letter is not carried in two formats.
        const QStringList carried = QDir(QStringLiteral(":/board")).entryList({QStringLiteral("Image") + code + QStringLiteral(".*")});
        QCOMPARE(carried.size(), 1);
        QImageReader reader(QStringLiteral(":/board/") + carried.first());
        QCOMPARE(reader.format(), format);
    }

    void loudspeakerPicture_data() { paneLayout_data(); }
    void loudspeakerPicture()
    {
        QFETCH(char, side);
        const QImage img = loudspeaker(side)->picture();
        QCOMPARE(img.size(), QSize(64, 43));
        // The loudspeaker lies on top of the key picture, so it needs transparency to let that
        // show around its shape.
        QVERIFY(img.hasAlphaChannel());
        // Picture and box are both 64 by 43, so it is drawn from the corner without scaling or an
        // offset.
        QCOMPARE(loudspeaker(side)->pictureRect(), QRect(0, 0, 64, 43));
    }
};

// Supplies main and runs the private slots of the class. The moc file included below belongs to
// it: a class with Q_OBJECT that is defined in a .cpp file needs its meta-object code in the same
// file, after the class, or the program does not link.
QTEST_MAIN(TstBoard)
#include "tst_board.moc"
