// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/time/vaxt.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/screen_label.h"
#include "controls/shape.h"
#include "controls/text_line.h"
#include "sections/time/month_calendar.h"
#include "sections/time/time_source.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/section_fixture.h"

#include <QButtonGroup>
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <locale.h>

namespace {

// A clock that stands still until the test moves it, with fixed regional settings.
class FixedTime : public TimeSource {
public:
    QDateTime now() const override { return at; }
    QByteArray region() const override { return locale; }
    // Two seconds before a new year, so a few ticks change the day, the month and the year at
    // once.
    QDateTime at{QDate(2026, 12, 31), QTime(23, 59, 58)};
    // The C library has this region built in, so a test needs no generated locale unless it sets
    // another one.
    QByteArray locale = "C";
};

struct PictureRow {
    // The object name of the button that shows the picture. "start" and "clock" are keys of this
    // table only: the first belongs to no button, the second to SpeedButtonvaxt.
    const char *button;
    const char *file; // where the picture lies in the program folder
};

// Every picture the section reads, each written in its own colour.
const PictureRow kPictures[] = {
    {"start", "IMAGE/AY.jpg"},         {"clock", "IMAGE/SAATLAR.jpg"},   {"SBJZ1", "IMAGE/yaz.jpg"},
    {"SBJZ2", "IMAGE/YAY.JPG"},        {"SBJZ3", "IMAGE/payiz.jpg"},     {"SBJZ4", "IMAGE/Qis.jpg"},
    {"SBM1", "IMAGE/Yanvar.jpg"},      {"SBM2", "IMAGE/Fevral.jpg"},     {"SBM3", "IMAGE/Mart.jpg"},
    {"SBM4", "IMAGE/Aprel.JPG"},       {"SBM5", "IMAGE/May.jpg"},        {"SBM6", "IMAGE/Iyun.JPG"},
    {"SBM7", "IMAGE/Iyul.jpg"},        {"SBM8", "IMAGE/Avqust.jpg"},     {"SBM9", "IMAGE/Sentyabr.jpg"},
    {"SBM10", "IMAGE/Oktyabr.jpg"},    {"SBM11", "IMAGE/Noyabr.jpg"},    {"SBM12", "IMAGE/Dekabr.jpg"},
};

// Gives each index a hue of its own: the steps of 19 degrees reach 323 for the last picture, index
// 17, and so do not wrap round. Index 1 has hue 19 and brightness 127.
QColor colorOf(int index)
{
    // The way through rgb() turns the HSV colour into an RGB one. QColor's == also compares the
    // colour model, so without it no colour read back from an image would be equal.
    return QColor(QColor::fromHsv((index * 19) % 360, 200, 90 + (index * 37) % 160).rgb());
}

// The match is exact, letter case included. fileOf() indexes the table with the result, so it may
// only be given a name that is listed here.
int pictureIndex(const QString &button)
{
    for (int i = 0; i < int(std::size(kPictures)); ++i)
        if (button == QLatin1String(kPictures[i].button))
            return i;
    return -1;
}

QString fileOf(const QString &button)
{
    return QString::fromLatin1(kPictures[pictureIndex(button)].file);
}

// The solid colour a box holds, or an invalid colour for an empty or mixed one.
QColor solidColor(const QImage &img)
{
    if (img.isNull())
        return QColor();
    // In this format each pixel is opaque, so comparing whole QRgb values compares the colours
    // alone.
    const QImage a = img.convertToFormat(QImage::Format_RGB32);
    const QRgb first = a.pixel(0, 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != first)
                return QColor();
    return QColor(first);
}

// The 23 calendar buttons as the section shows them: caption, hint, text line, sound, picture.
struct ButtonRow {
    const char *name;
    // Captions, hints and texts hold Azerbaijani letters in UTF-8 and must be read with
    // fromUtf8(); the object names are plain ASCII.
    const char *caption;
    const char *hint;
    // The blanks at both ends are part of the expected text and are compared too.
    const char *text;
    // The number the section passes to playEmbedded(); the recorder writes 54 down as
    // "embedded:54".
    int sound;
    // False for the weekdays, which leave the pane as it was.
    bool picture;
};
// The order is relied on: controlsSitAsDesigned_data() takes the hints of the seasons from index
// 0, of the months from index 4 and of the weekdays from index 16. downButtons() also lists its
// names in this order.
const ButtonRow kButtons[] = {
    {"SBJZ1", "Yaz", "1. fəsil", " 1. fəsil  Yaz", 54, true},
    {"SBJZ2", "Yay", "2. fəsil", " 2. fəsil  Yay", 55, true},
    {"SBJZ3", "Payız", "3. fəsil", " 3. fəsil  Payız", 56, true},
    {"SBJZ4", "Qış", "4. fəsil", " 4. fəsil  Qış", 57, true},
    {"SBM1", " 1.   Yanvar", "1. ay   31 gün", " 1. ay  Yanvar (31 gün) ", 58, true},
    {"SBM2", " 2.   Fevral", "2. ay   29/28 gün", " 2. ay  Fevral (29/28 gün) ", 59, true},
    {"SBM3", " 3.   Mart", "3. ay   31 gün", " 3. ay  Mart (31 gün) ", 60, true},
    {"SBM4", " 4.   Aprel", "4. ay   30 gün", " 4. ay  Aprel (30 gün) ", 61, true},
    {"SBM5", " 5.   May", "5. ay   31 gün", " 5. ay  May (31 gün) ", 62, true},
    {"SBM6", " 6.   İyun", "6. ay   30 gün", " 6. ay  İyun (30 gün) ", 63, true},
    {"SBM7", " 7.   İyul", "7. ay   31 gün", " 7. ay  İyul (31 gün) ", 64, true},
    {"SBM8", " 8.   Avqust", "8. ay   31 gün", " 8. ay  Avqust (31 gün) ", 65, true},
    {"SBM9", " 9.   Sentyabr", "9. ay   30 gün", " 9. ay  Sentyabr (30 gün) ", 66, true},
    {"SBM10", " 10. Oktyabr", "10. ay   31 gün", " 10. ay  Oktyabr (31 gün) ", 67, true},
    {"SBM11", " 11. Noyabr", "11. ay   30 gün", " 11. ay  Noyabr (30 gün) ", 68, true},
    {"SBM12", " 12. Dekabr", "12. ay   31 gün", " 12. ay  Dekabr (31 gün) ", 69, true},
    {"SBH_1", "       bazar ertəsi", "1. gün", " 1. gün : bazar ertəsi ", 70, false},
    {"SBH_2", "       çərşənbə axşamı", "2. gün", " 2. gün : çərşənbə axşamı ", 71, false},
    {"SBH_3", "       çərşənbə günü", "3. gün", " 3. gün : çərşənbə günü ", 72, false},
    {"SBH_4", "       cümə axşamı", "4. gün", " 4. gün : cümə axşamı ", 73, false},
    {"SBH_5", "       cümə günü", "5. gün", " 5. gün : cümə günü ", 74, false},
    {"SBH_6", "       şənbə günü", "6. gün", " 6. gün : şənbə günü ", 75, false},
    {"SBH_7", "       bazar günü", "7. gün", " 7. gün : bazar günü ", 76, false},
};

struct SquareRow {
    const char *name;
    // Measured from the corner of PanelSaat. Each square is 124 pixels wide and high, so the first
    // one covers 22 to 145 both ways.
    int left;
    int top;
    // The part after the blank is read as a time by clockFacesReadTheirSquaresTime(), so it has to
    // stay in the form "Saat 12:45".
    const char *hint;
    const char *text;
};
const SquareRow kSquares[] = {
    {"Shape1245", 22, 22, "Saat 12:45", " saat 12:45 "},   {"Shape1250", 160, 22, "Saat 12:50", " saat 12:50 "},
    {"Shape1300", 301, 22, "Saat 13:00", " saat 13:00 "},  {"Shape1315", 22, 158, "Saat 13:15", " saat 13:15 "},
    {"Shape1320", 160, 158, "Saat 13:20", " saat 13:20 "}, {"Shape1330", 301, 158, "Saat 13:30", " saat 13:30 "},
};

// Blue is the high byte: 65535 is 0x00FFFF, no blue with full green and full red.
constexpr int kYellow = 65535;
constexpr int kWhite = 16777215;

} // namespace

// Checks the time section's window against a throw-away folder, a clock set by hand and recorders
// for sounds and errors. init() runs before each test and each data row, so all of them start with
// a new window that is not shown and has had no click. The window takes its start picture, date
// and region while it is created, so a test that needs others closes it, changes them and makes it
// again.
class TstTime : public QObject, protected SectionFixture<TForm_VAXT> {
    Q_OBJECT
    FixedTime *m_time = nullptr;

    // These helpers look the control up by name on each call, so they stay right after a test has
    // made the window again. A pointer kept from before makeWindow() would not.
    PictureButton *button(const QString &name) const { return child<PictureButton>(name); }
    PictureBox *box(const char *name) const { return child<PictureBox>(QString::fromLatin1(name)); }
    TextLine *line() const { return child<TextLine>(QStringLiteral("RichEdit1")); }
    Label *label(const char *name) const { return child<Label>(QString::fromLatin1(name)); }
    Shape *square(const QString &name) const { return child<Shape>(name); }
    Panel *clockPanel() const { return child<Panel>(QStringLiteral("PanelSaat")); }
    MonthCalendar *calendar() const { return child<MonthCalendar>(QStringLiteral("MonthCalendar1")); }
    QTimer *timer() const { return child<QTimer>(QStringLiteral("Timer2")); }
    // An empty or mixed picture gives an invalid colour, which equals none of the colours in the
    // table, so a comparison with picture() then fails.
    QColor pane() const { return solidColor(box("Image1")->picture()); }
    QColor picture(const QString &button) const { return colorOf(pictureIndex(button)); }
    // Works on a window that is not shown too: Mouse then hands the event to the button itself
    // without looking for something on top of it. Several tests below click without showWindow()
    // for that reason.
    void click(const QString &name) { Mouse::click(button(name)); }

    void writePictures()
    {
        // The bytes are PNG although the names end in .jpg. PNG loses nothing, so each pixel keeps
        // the exact colour of colorOf(); JPEG could shift it, and the comparisons for equality
        // would fail.
        for (int i = 0; i < int(std::size(kPictures)); ++i)
            m_assets->writePicture(QString::fromLatin1(kPictures[i].file), colorOf(i), QSize(40, 30), "png");
    }
    // The section made again with its clock in a region, at an hour with two digits.
    void remakeInRegion(const QByteArray &region)
    {
        closeWindow();
        m_time->locale = region;
        // Day, month, hour, minute and second all have two digits, and on a twelve-hour clock the
        // hour is still 12, so the lines are at their full length in either form.
        m_time->at = QDateTime(QDate(2026, 12, 28), QTime(12, 58, 54));
        makeWindow();
    }
    // The tick the timer would deliver a second later, through its own connection.
    void tick()
    {
        // QTimer emits timeout() only for an event with the id of its running timer, so the event
        // must carry that id and the timer must be active. The event is sent directly, so the
        // labels have changed when tick() returns and no real second passes.
        QTimerEvent e(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &e);
    }
    QStringList downButtons() const
    {
        QStringList down;
        // The result follows the order of kButtons and not the order of the clicks, so the
        // expected lists must name the month before the weekday.
        for (const ButtonRow &r : kButtons)
            if (button(QString::fromLatin1(r.name))->isChecked())
                down << QString::fromLatin1(r.name);
        return down;
    }
    // Whether the calendar can be seen (and reached) anywhere under its rectangle.
    bool calendarUncovered() const
    {
        Panel *panel = m_window->mainPanel();
        const QRect r = calendar()->geometry();
        // Four corners and the centre are probed, so something that hides just one corner is
        // noticed as well.
        for (const QPoint p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft(), r.bottomRight()}) {
            // childAt() finds the topmost visible widget. The calendar is made of inner widgets,
            // so one of its descendants counts as the calendar.
            QWidget *w = panel->childAt(p);
            if (!w || !(w == calendar() || calendar()->isAncestorOf(w)))
                return false;
        }
        return true;
    }
    // Not the opposite of calendarUncovered(): a calendar covered in part fails both, so the tests
    // ask both questions.
    bool calendarCovered() const
    {
        Panel *panel = m_window->mainPanel();
        const QRect r = calendar()->geometry();
        for (const QPoint p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft(), r.bottomRight()}) {
            QWidget *w = panel->childAt(p);
            if (!w || !(w == clockPanel() || clockPanel()->isAncestorOf(w)))
                return false;
        }
        return true;
    }

    // Regions that scripts/deps.sh generates; without them the fallback would be tested in
    // their place.
    static bool installed(const QByteArray &region)
    {
        // Makes a locale object of its own and leaves the locale of the process alone. The result
        // is 0 for a region the C library cannot load.
        locale_t loc = newlocale(LC_TIME_MASK, region.constData(), locale_t(0));
        if (loc)
            freelocale(loc);
        return loc != locale_t(0);
    }
    static QByteArray notInstalled(const QByteArray &region)
    {
        return "the locale " + region + " is not installed: run scripts/deps.sh";
    }

private slots:
    void init()
    {
        startFixture();
        // The pictures have to be on disk before makeWindow(), because the start picture is read
        // while the window is created.
        writePictures();
        m_time = new FixedTime;
        // Set after startFixture(), which resets m_services and would wipe the clock out again.
        m_services.time = m_time;
        makeWindow();
    }
    void cleanup()
    {
        // The window has the clock through its services, so it has to go before the clock is
        // deleted. endFixture() closes the window once more and finds none.
        closeWindow();
        delete m_time;
        endFixture();
    }

    void startsAsCreated()
    {
        showWindow();
        QCOMPARE(line()->text(), QStringLiteral("1 il"));
        QCOMPARE(pane(), picture(QStringLiteral("start")));
        QCOMPARE(label("LabelDatum")->text(), QStringLiteral("31.12.2026"));
        // The dots mark the text from before the first tick; a tick in the C region writes the
        // time with colons.
        QCOMPARE(label("LabelZeit")->text(), QStringLiteral("00.00.00"));
        QCOMPARE(downButtons(), QStringList());
        QVERIFY(box("Lautsprecher")->isHidden());
        QVERIFY(clockPanel()->isHidden());
        // The clock picture is not read at creation but on a click of the clock button.
        QVERIFY(box("ImageSaatlar")->picture().isNull());
        QVERIFY(calendarUncovered());
        QVERIFY(m_sound->calls.isEmpty());
        QVERIFY(m_errors->reasons.isEmpty());
        QVERIFY(timer()->isActive());
    }

    void controlsSitAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // Relative to the named parent, which is why the test compares the parent as well: the
        // same numbers under another panel would be another place.
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("hint");
        struct Row {
            const char *name;
            const char *parent;
            QRect rect;
            const char *hint;
        };
        const Row rows[] = {
            {"PanelIl", "surface", {0, 0, 900, 741}, ""},
            {"Image1", "PanelIl", {430, 12, 447, 317}, ""},
            {"Image3", "PanelIl", {430, 650, 447, 80}, ""},
            {"Lautsprecher", "PanelIl", {261, 512, 64, 43}, ""},
            {"MonthCalendar1", "PanelIl", {550, 414, 198, 160}, ""},
            {"PanelSaat", "PanelIl", {429, 335, 447, 307}, ""},
            {"ImageSaatlar", "PanelSaat", {0, 0, 447, 307}, "saat neçədir?"},
            {"RichEdit1", "PanelIl", {441, 665, 425, 50}, ""},
            {"PanelAy", "PanelIl", {21, 100, 142, 630}, "aylar"},
            {"Label12Ay", "PanelAy", {38, 2, 58, 27}, "1 il = 12 ay"},
            {"PanelHefte", "PanelIl", {179, 100, 229, 385}, "bir həftə"},
            {"Label3", "PanelHefte", {77, 3, 74, 27}, "1 il = 52 həftə"},
            {"PanelFesil", "PanelIl", {21, 10, 387, 88}, "fəsillər"},
            {"Label2", "PanelFesil", {150, 2, 86, 26}, "1 il = 4 fəsil"},
            {"Panel1", "PanelIl", {179, 579, 229, 151}, ""},
            {"LabelDatum", "Panel1", {6, 2, 108, 40}, "tarix"},
            {"LabelZeit", "Panel1", {118, 2, 108, 40}, "saat"},
            {"SpeedButtonvaxt", "Panel1", {72, 48, 84, 84}, "saat"},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.parent) << r.rect
                                  << QString::fromUtf8(r.hint);
        // The seasons stand 87 pixels apart and are 86 wide, which leaves a gap of one pixel. The
        // fourth starts at 20 + 87 * 3 = 281.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("SBJZ%d", i + 1) << QStringLiteral("SBJZ%1").arg(i + 1) << "PanelFesil"
                                           << QRect(20 + 87 * i, 30, 86, 48) << QString::fromUtf8(kButtons[i].hint);
        // The twelfth month starts at 33 + 49 * 11 = 572 and ends 48 pixels further at 620, inside
        // the panel's height of 630.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("SBM%d", i + 1) << QStringLiteral("SBM%1").arg(i + 1) << "PanelAy"
                                          << QRect(10, 33 + 49 * i, 122, 48) << QString::fromUtf8(kButtons[4 + i].hint);
        // The seventh weekday starts at 33 + 49 * 6 = 327 and ends at 375, inside the panel's
        // height of 385.
        for (int i = 0; i < 7; ++i)
            QTest::addRow("SBH_%d", i + 1) << QStringLiteral("SBH_%1").arg(i + 1) << "PanelHefte"
                                           << QRect(10, 33 + 49 * i, 208, 48) << QString::fromUtf8(kButtons[16 + i].hint);
        for (const SquareRow &s : kSquares)
            QTest::newRow(s.name) << QString::fromLatin1(s.name) << "PanelSaat" << QRect(s.left, s.top, 124, 124)
                                  << QString::fromUtf8(s.hint);
    }
    void controlsSitAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, hint);
        QWidget *w = child<QWidget>(name);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), rect);
        QCOMPARE(w->toolTip(), hint);
    }

    void textLineLiesAboveItsFrame()
    {
        showWindow();
        TextLine *text = line();
        // The centre of the line, (653, 689), lies inside Image3 as well, so childAt() tells which
        // of the two is on top.
        QCOMPARE(m_window->mainPanel()->childAt(text->geometry().center()), text);
        QVERIFY(!text->isEnabled());
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);
        QCOMPARE(text->font().pixelSize(), 37);
        // As 0x00BBGGRR this is 0x8C5032: red 50, green 80, blue 140, the colour the weekday
        // captions have too.
        QCOMPARE(text->textColor(), 9195570);
        QCOMPARE(text->background(), kWhite);
    }

    void buttonLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("checkable");
        for (const ButtonRow &r : kButtons) {
            const QString name = QString::fromLatin1(r.name);
            const bool season = name.startsWith(QLatin1String("SBJZ"));
            const bool month = name.startsWith(QLatin1String("SBM"));
            // Sunday, SBH_7, is the one weekday with a colour of its own, so its name is tested
            // before the common weekday colour is taken.
            const QColor color = season ? QColor(0, 155, 100)
                : month                 ? QColor(0, 0, 128)
                : name == "SBH_7"       ? QColor(205, 0, 50)
                                        : QColor(50, 80, 140);
            // The seasons differ from the other buttons in three ways: 29 pixels and not 16, not
            // bold, and not checkable.
            QTest::newRow(r.name) << name << QString::fromUtf8(r.caption) << (season ? 29 : 16) << !season << color
                                  << !season;
        }
    }
    void buttonLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(bool, checkable);
        PictureButton *b = button(name);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().pixelSize(), pixels);
        QCOMPARE(b->font().bold(), bold);
        QCOMPARE(b->palette().color(QPalette::ButtonText), color);
        QCOMPARE(b->isCheckable(), checkable);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!b->autoRaise());
    }

    // The captions are read whole at the designed sizes with the font that stands in for Tahoma.
    // Month and weekday captions start at the left edge (their leading blanks make the gap);
    // season captions are centred. Where the ink begins on screen shows which.
    void captionsSitInTheirButtons_data() { buttonLooks_data(); }
    void captionsSitInTheirButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, color);
        QFETCH(bool, checkable);
        showWindow();
        PictureButton *b = button(name);
        const QFontMetrics m(b->font());
        const int need = m.horizontalAdvance(caption);
        // Leaves one pixel free on either side of the caption.
        QVERIFY2(need <= b->width() - 2, qPrintable(QStringLiteral("%1 needs %2 px").arg(name).arg(need)));

        const QString words = caption.trimmed();
        // The width of the blanks before the first letter. They draw nothing, so the ink begins
        // this much after the start of the caption.
        const int lead = m.horizontalAdvance(caption.left(caption.indexOf(words)));
        // Checkable tells the two layouts apart, since the months and weekdays are the checkable
        // ones. A centred caption has half of the spare width before it: 40 pixels of text in an
        // 86 pixel button would start at 23.
        const int want = checkable ? 1 + lead : (b->width() - need) / 2 + lead;
        const QImage shot = b->grab().toImage();
        int inkLeft = -1;
        // Goes column by column from the left and stops at the first one that holds a pixel of the
        // caption's colour.
        for (int x = 0; x < shot.width() && inkLeft < 0; ++x)
            for (int y = 0; y < shot.height(); ++y) {
                const QColor c(shot.pixel(x, y));
                // The three channel differences are added up and may reach 59, so that the
                // softened edge of a letter is accepted as ink while the face and the picture of
                // the button are not.
                if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green())
                        + std::abs(c.blue() - color.blue()) < 60) {
                    inkLeft = x;
                    break;
                }
            }
        // A few pixels of play for the space a font leaves before a letter and for its softened
        // edge.
        QVERIFY2(std::abs(inkLeft - want) <= 4,
                 qPrintable(QStringLiteral("%1: ink begins at %2, not near %3").arg(name).arg(inkLeft).arg(want)));
    }

    // The widest date and time of the C settings fit their fixed-size lines.
    void clockLinesFit()
    {
        m_time->at = QDateTime(QDate(2028, 12, 28), QTime(20, 8, 8));
        // The date line is written while the window is created, so a new window is needed; the
        // time line is written by the tick that follows.
        closeWindow();
        makeWindow();
        tick();
        for (const char *name : {"LabelDatum", "LabelZeit"}) {
            Label *l = label(name);
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->text());
            QVERIFY2(need <= l->width(), qPrintable(QStringLiteral("%1 [%2] needs %3 px").arg(name, l->text()).arg(need)));
        }
    }

    void buttonClick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sound");
        QTest::addColumn<bool>("picture");
        for (const ButtonRow &r : kButtons)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromUtf8(r.text) << r.sound << r.picture;
    }
    void buttonClick()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, sound);
        // Hides the member function of the same name, which is why the comparison below calls
        // this->picture().
        QFETCH(bool, picture);
        showWindow();
        click(name);
        QCOMPARE(line()->text(), text);
        // The whole list is compared, so a second sound from the same click would fail here too.
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(sound)});
        // Weekdays leave the start picture in the pane.
        QCOMPARE(pane(), this->picture(picture ? name : QStringLiteral("start")));
        QVERIFY(m_errors->reasons.isEmpty());
        QVERIFY(box("Image1")->proportional() && box("Image1")->center());
    }

    // The longest texts of the line are still read whole in its box: the line is centred, so only
    // the blanks at its ends may run past the edges.
    void textLinesFit_data() { buttonClick_data(); }
    void textLinesFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The line is drawn from its own text and font, so the measuring below can do without a
        // shown window.
        click(name);
        const QFontMetrics m(line()->font());
        const QString words = text.trimmed();
        const qsizetype lead = text.indexOf(words);
        // Half of the spare width, which is negative for a text wider than the line, plus the
        // leading blanks. In a line of 425 pixels, a text of 445 with 12 pixels of leading blanks
        // begins at -10, and its words at 2, still inside.
        const int start = (line()->width() - m.horizontalAdvance(text)) / 2 + m.horizontalAdvance(text.left(lead));
        const int end = start + m.horizontalAdvance(words);
        QVERIFY2(start >= 0 && end <= line()->width(),
                 qPrintable(QStringLiteral("[%1] drawn from %2 to %3").arg(text).arg(start).arg(end)));
    }

    // Tried after a month and after a season, as both kinds of button put a picture into the pane.
    void weekdayKeepsTheLastPicture()
    {
        click(QStringLiteral("SBM8"));
        click(QStringLiteral("SBH_3"));
        QCOMPARE(pane(), picture(QStringLiteral("SBM8")));
        click(QStringLiteral("SBJZ3"));
        click(QStringLiteral("SBH_6"));
        QCOMPARE(pane(), picture(QStringLiteral("SBJZ3")));
        QCOMPARE(line()->text(), QStringLiteral(" 6. gün : şənbə günü "));
    }

    void groups_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("down");
        QTest::newRow("month and weekday together") << QStringList{"SBM3", "SBH_2"} << QStringList{"SBM3", "SBH_2"};
        QTest::newRow("season changes neither")
            << QStringList{"SBM3", "SBH_2", "SBJZ1", "SBJZ4"} << QStringList{"SBM3", "SBH_2"};
        QTest::newRow("season alone") << QStringList{"SBJZ2"} << QStringList{};
        QTest::newRow("month raises month") << QStringList{"SBM3", "SBM12"} << QStringList{"SBM12"};
        QTest::newRow("weekday raises weekday") << QStringList{"SBH_7", "SBH_1"} << QStringList{"SBH_1"};
        // A click on the button that is already down must leave it down and not raise it.
        QTest::newRow("down month again") << QStringList{"SBM3", "SBM3"} << QStringList{"SBM3"};
    }
    void groups()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, down);
        for (const QString &c : clicks)
            click(c);
        QCOMPARE(downButtons(), down);
        // Two separate groups let one month and one weekday be down together, while inside a group
        // a new choice raises the old one. A season is in no group, so it can raise neither.
        QVERIFY(button(QStringLiteral("SBM1"))->group() != button(QStringLiteral("SBH_1"))->group());
        QVERIFY(!button(QStringLiteral("SBJZ1"))->group());
    }

    // The picture is read from disk on every click: a changed file shows on the repeat.
    void downMonthAgainRepeatsEverything()
    {
        click(QStringLiteral("SBM3"));
        click(QStringLiteral("SBH_5"));
        const QColor changed(10, 200, 30);
        m_assets->writePicture(fileOf(QStringLiteral("SBM3")), changed, QSize(40, 30), "png");
        // SBM3 is down already, so its state does not change here. The text, the sound and the
        // picture must come from the click itself and not from a change of state.
        click(QStringLiteral("SBM3"));
        QCOMPARE(line()->text(), QStringLiteral(" 3. ay  Mart (31 gün) "));
        QCOMPARE(m_sound->calls, (QStringList{"embedded:60", "embedded:74", "embedded:60"}));
        QCOMPARE(pane(), changed);
        QCOMPARE(downButtons(), (QStringList{"SBM3", "SBH_5"}));
    }

    void loudspeaker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("dragOff");
        // An empty list stands for a press that makes no click.
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("down");
        QTest::newRow("season left") << "SBJZ3" << int(Qt::LeftButton) << false << QStringList{"embedded:56"} << false;
        QTest::newRow("month left") << "SBM12" << int(Qt::LeftButton) << false << QStringList{"embedded:69"} << true;
        QTest::newRow("weekday left") << "SBH_7" << int(Qt::LeftButton) << false << QStringList{"embedded:76"} << true;
        // The other mouse buttons still bring the loudspeaker up while they are held, but they
        // make no click, so there is no sound and no button goes down.
        QTest::newRow("month right") << "SBM4" << int(Qt::RightButton) << false << QStringList{} << false;
        QTest::newRow("weekday middle") << "SBH_2" << int(Qt::MiddleButton) << false << QStringList{} << false;
        QTest::newRow("season right") << "SBJZ1" << int(Qt::RightButton) << false << QStringList{} << false;
        // The release outside the button cancels the click, and the loudspeaker still has to go
        // away.
        QTest::newRow("month dragged off") << "SBM6" << int(Qt::LeftButton) << true << QStringList{} << false;
        QTest::newRow("season dragged off") << "SBJZ2" << int(Qt::LeftButton) << true << QStringList{} << false;
    }
    void loudspeaker()
    {
        QFETCH(QString, name);
        QFETCH(int, mouseButton);
        QFETCH(bool, dragOff);
        QFETCH(QStringList, sounds);
        QFETCH(bool, down);
        showWindow();
        PictureButton *b = button(name);
        PictureBox *speaker = box("Lautsprecher");
        // Starts as true, so the check below also fails when the callback was not run at all.
        bool shownAtSound = true;
        // The callback refers to variables of this function, so no sound may be played once the
        // function has returned.
        m_sound->onPlay = [&] { shownAtSound = speaker->isVisible(); };

        const auto held = Qt::MouseButton(mouseButton);
        Mouse::press(b, held);
        QVERIFY(speaker->isVisible());
        // The point lies 20 pixels beyond the lower right corner. The event still goes to b,
        // because Mouse sends a release to the widget that took the press.
        if (dragOff)
            Mouse::release(b, held, QPoint(b->width() + 20, b->height() + 20));
        else
            Mouse::release(b, held);
        QVERIFY(speaker->isHidden());
        QCOMPARE(m_sound->calls, sounds);
        // The release comes before the click: the sound starts with the loudspeaker gone.
        if (!sounds.isEmpty())
            QVERIFY(!shownAtSound);
        else
            QCOMPARE(line()->text(), QStringLiteral("1 il"));
        QCOMPARE(b->isChecked(), down);
    }

    void noLoudspeakerOffTheCalendarButtons()
    {
        showWindow();
        PictureBox *speaker = box("Lautsprecher");
        // The clock button last: its press and release are a click, which opens the clock faces
        // over the calendar.
        QWidget *others[] = {calendar(), box("Image1"), line(), button(QStringLiteral("SpeedButtonvaxt"))};
        // Each press is released before the next one, as Mouse remembers only one pressed widget.
        for (QWidget *w : others) {
            Mouse::press(w);
            QVERIFY2(speaker->isHidden(), qPrintable(w->objectName()));
            Mouse::release(w);
        }
        QVERIFY(clockPanel()->isVisible());
        // The squares lie on the clock panel, so they can be pressed only now that it is open.
        Mouse::press(square(QStringLiteral("Shape1250")));
        QVERIFY(speaker->isHidden());
        Mouse::release(square(QStringLiteral("Shape1250")));
    }

    void clockButtonToggles()
    {
        showWindow();
        click(QStringLiteral("SBM9"));
        PictureBox *clocks = box("ImageSaatlar");
        const QColor second(250, 240, 10);
        struct Step {
            bool panelShown;
            QColor picture;
        };
        // The first click opens the panel with the picture init() wrote. The second closes it and
        // yet loads the new picture, so the file is read on each click and not only on those that
        // open the panel. The third opens it again with the new picture.
        const Step steps[] = {{true, picture(QStringLiteral("clock"))}, {false, second}, {true, second}};
        for (const Step &s : steps) {
            click(QStringLiteral("SpeedButtonvaxt"));
            QCOMPARE(clockPanel()->isVisible(), s.panelShown);
            QCOMPARE(calendarCovered(), s.panelShown);
            QCOMPARE(calendarUncovered(), !s.panelShown);
            QCOMPARE(line()->text(), QString());
            QCOMPARE(solidColor(clocks->picture()), s.picture);
            // Between clicks the picture on disk changes; the next click reads it again.
            m_assets->writePicture(fileOf(QStringLiteral("clock")), second, QSize(40, 30), "png");
            // Puts a text back, so that the next step shows that this click too empties the line.
            line()->setText(QStringLiteral("x"));
        }
        QVERIFY(clocks->proportional() && clocks->center());
        // The one sound is that of SBM9: the clock button itself is silent.
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:66")});
        QCOMPARE(pane(), picture(QStringLiteral("SBM9")));
        QVERIFY(m_errors->reasons.isEmpty());
    }

    void squares_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const SquareRow &s : kSquares)
            QTest::newRow(s.name) << QString::fromLatin1(s.name) << QString::fromUtf8(s.text);
    }
    void squares()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        showWindow();
        click(QStringLiteral("SpeedButtonvaxt"));
        Shape *s = square(name);
        QCOMPARE(s->penColor(), kWhite);
        QCOMPARE(s->penWidth(), 1);
        QVERIFY(!s->hasFill());
        QCOMPARE(s->cursor().shape(), Qt::PointingHandCursor);
        // The pointer goes through (10, 100), (40, 70) and (70, 40), all inside the square.
        // Further moves must keep the mark and the text as the first one set them.
        for (int i = 0; i < 3; ++i) {
            Mouse::move(s, QPoint(10 + 30 * i, 100 - 30 * i));
            QCOMPARE(line()->text(), text);
            QCOMPARE(s->penColor(), kYellow);
            QCOMPARE(s->penWidth(), 5);
        }
        // Only the square under the pointer is marked.
        for (const SquareRow &other : kSquares)
            if (name != QLatin1String(other.name))
                QCOMPARE(square(QString::fromLatin1(other.name))->penWidth(), 1);
        // Sent by hand, because Mouse::move() sends only move events and no leave to the widget
        // the pointer was on before.
        Mouse::leave(s);
        QCOMPARE(line()->text(), QString());
        QCOMPARE(s->penColor(), kWhite);
        QCOMPARE(s->penWidth(), 1);
        QVERIFY(m_sound->calls.isEmpty());
    }

    // The squares lie above the clock picture, so the pointer reaches them and the picture shows through.
    void squaresLieOverThePicture()
    {
        showWindow();
        click(QStringLiteral("SpeedButtonvaxt"));
        for (const SquareRow &s : kSquares) {
            // Half of 124 is 62, so this is the middle of the square.
            const QPoint mid(s.left + 62, s.top + 62);
            QCOMPARE(clockPanel()->childAt(mid), square(QString::fromLatin1(s.name)));
        }
        // This point lies in the gap between the squares, which end at 145 and start again at 160
        // across and at 158 down.
        QCOMPARE(clockPanel()->childAt(QPoint(150, 150)), box("ImageSaatlar"));
        const QImage shot = clockPanel()->grab().toImage();
        // (84, 84) is the middle of the first square. It has no fill, so the colour found there is
        // that of the picture below.
        QCOMPARE(QColor(shot.pixel(84, 84)), picture(QStringLiteral("clock")));
        // The upper left corner of the same square, where its white outline of one pixel runs.
        QCOMPARE(QColor(shot.pixel(22, 22)), QColor(Qt::white));
    }

    void calendarOpensOnItsFixedDay_data()
    {
        // What the clock says while the window is made. It may change only what the calendar calls
        // today; the selected day and the page stay at 16 September 2013 in each row.
        QTest::addColumn<QDate>("today");
        QTest::newRow("new year's eve 2026") << QDate(2026, 12, 31);
        QTest::newRow("the fixed day itself") << QDate(2013, 9, 16);
        QTest::newRow("leap day 2000") << QDate(2000, 2, 29);
        QTest::newRow("october 2013") << QDate(2013, 10, 1);
    }
    void calendarOpensOnItsFixedDay()
    {
        QFETCH(QDate, today);
        closeWindow();
        m_time->at = QDateTime(today, QTime(10, 0));
        makeWindow();
        MonthCalendar *c = calendar();
        QCOMPARE(c->selectedDate(), QDate(2013, 9, 16));
        QCOMPARE(c->yearShown(), 2013);
        QCOMPARE(c->monthShown(), 9);
        QCOMPARE(c->today(), today);
        QCOMPARE(c->todayText(), QStringLiteral("Bu gün: ") + today.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // The current day carries a circle; on a page without it there is none.
    void calendarMarksToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("marked");
        // The calendar opens on September 2013, so the 20th is on the page it shows first.
        QTest::newRow("today on the page") << QDate(2013, 9, 20) << true;
        QTest::newRow("today is the selected day") << QDate(2013, 9, 16) << true;
        QTest::newRow("today on another page") << QDate(2026, 12, 31) << false;
    }
    void calendarMarksToday()
    {
        QFETCH(QDate, today);
        QFETCH(bool, marked);
        closeWindow();
        m_time->at = QDateTime(today, QTime(9, 30));
        makeWindow();
        showWindow();
        const QImage shot = calendar()->grab().toImage();
        int circle = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                // A dark red around (205, 0, 50), with some play for the softened edge of the
                // circle. The count of zero for an unmarked page holds only while nothing else on
                // it is drawn in this red.
                if (std::abs(c.red() - 205) < 40 && c.green() < 40 && std::abs(c.blue() - 50) < 35)
                    ++circle;
            }
        // A marked page needs more than 20 such pixels, so a few stray ones do not pass for a
        // circle; an unmarked page may have none.
        QVERIFY2(marked ? circle > 20 : circle == 0, qPrintable(QStringLiteral("%1 circle pixels").arg(circle)));
    }

    // Whatever the system speaks, the page is Azerbaijani and its week starts on Monday, as the
    // weekday buttons beside it teach it.
    void calendarSpeaksAzerbaijani_data()
    {
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<QLocale>("system");
        QTest::newRow("C") << QByteArray("C") << QLocale::c();
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    void calendarSpeaksAzerbaijani()
    {
        QFETCH(QByteArray, region);
        QFETCH(QLocale, system);
        closeWindow();
        // A default-made QLocale is a copy of the current default, kept here to be put back.
        const QLocale before;
        QLocale::setDefault(system);
        m_time->locale = region;
        makeWindow();
        // Put back before the first check: a failed QCOMPARE returns from the function at once and
        // would leave the foreign locale to the tests that follow.
        QLocale::setDefault(before);
        MonthCalendar *c = calendar();
        QCOMPARE(int(c->firstDayOfWeek()), int(Qt::Monday));
        // Qt's calendar gives its inner widgets these names, and they are the way to reach the
        // month button here and the table of days below.
        auto *month = c->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), QStringLiteral("sentyabr"));
        auto *view = c->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(view);
        QStringList days;
        int firstColumn = -1;
        // Row 0 of the table holds the names of the weekdays. A column without a name is passed
        // over, so firstColumn ends as the column of the first weekday.
        for (int col = 0; col < view->model()->columnCount(); ++col) {
            const QString day = view->model()->index(0, col).data().toString();
            if (day.isEmpty())
                continue;
            days << day;
            if (firstColumn < 0)
                firstColumn = col;
        }
        QCOMPARE(days, (QStringList{"B.e.", "Ç.a.", "Ç.", "C.a.", "C.", "Ş.", "B."}));
        // 1 September 2013 was a Sunday: the page's first row starts on Monday 26 August.
        QCOMPARE(view->model()->index(1, firstColumn).data().toInt(), 26);
    }

    // The month and the weekday that are down light up in yellow; a season never stays down.
    void chosenButtonsAreFilled()
    {
        const QColor yellow(255, 255, 0);
        click(QStringLiteral("SBM3"));
        click(QStringLiteral("SBH_2"));
        // Clicked last, so the checks below show both that a season does not stay filled and that
        // it leaves the chosen month and weekday filled.
        click(QStringLiteral("SBJZ1"));
        // colorShare() counts exact matches only. The caption and the edge take some of the
        // pixels, so more than half is asked for and not all of them.
        QVERIFY(colorShare(button(QStringLiteral("SBM3")), yellow) > 0.5);
        QVERIFY(colorShare(button(QStringLiteral("SBH_2")), yellow) > 0.5);
        for (const char *other : {"SBM1", "SBH_1", "SBJZ1"})
            QCOMPARE(colorShare(button(QString::fromLatin1(other)), yellow), 0.0);
    }

    // The child may browse the calendar; nothing else in the window follows it.
    void browsingTheCalendarChangesNothingElse()
    {
        showWindow();
        click(QStringLiteral("SBM5"));
        // Drops the sound of the click on SBM5, so whatever is in the list at the end came from
        // browsing.
        m_sound->calls.clear();
        // Moves from September to October 2013. The day selected next is in October too, so the
        // page stays there.
        calendar()->showNextMonth();
        calendar()->setSelectedDate(QDate(2013, 10, 3));
        QCOMPARE(calendar()->monthShown(), 10);
        QCOMPARE(line()->text(), QStringLiteral(" 5. ay  May (31 gün) "));
        QCOMPARE(pane(), picture(QStringLiteral("SBM5")));
        QCOMPARE(downButtons(), QStringList{"SBM5"});
        QVERIFY(m_sound->calls.isEmpty());
    }

    // The lines follow the C library's formats for LC_TIME, with all four digits of the year;
    // a region it does not have falls back to Qt's tables for the language.
    void dateAndTimeFollowTheRegion_data()
    {
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // True for a region that has to be generated on the machine. Such a row fails with a hint
        // when the region is missing, since it would otherwise check the fallback instead.
        QTest::addColumn<bool>("generated");
        // The day comes first here, although the C library's own short date in this region would
        // be 03/05/27.
        QTest::newRow("C") << QByteArray("C") << "05.03.2027" << "07:08:09" << false;
        QTest::newRow("POSIX") << QByteArray("POSIX") << "05.03.2027" << "07:08:09" << false;
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << "05.03.2027" << "07:08:09" << false;
        QTest::newRow("az_AZ") << QByteArray("az_AZ.UTF-8") << "05.03.2027" << "07:08:09" << true;
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << "05.03.2027" << "07:08:09" << true;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "03/05/2027" << "07:08:09 AM" << true;
        // Two kinds of fallback: a language Qt knows under a locale name that is not installed,
        // and a language that does not exist.
        QTest::newRow("not installed") << QByteArray("de_CH.UTF-8x") << "05.03.2027" << "07:08:09" << false;
        QTest::newRow("unknown") << QByteArray("xx_YY") << "05.03.2027" << "07:08:09" << false;
    }
    void dateAndTimeFollowTheRegion()
    {
        QFETCH(QByteArray, region);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, generated);
        if (generated)
            QVERIFY2(installed(region), notInstalled(region).constData());
        closeWindow();
        m_time->locale = region;
        // Day and month differ, so a swapped order shows, and the single digits show whether the
        // leading zeros are kept.
        m_time->at = QDateTime(QDate(2027, 3, 5), QTime(7, 8, 9));
        makeWindow();
        QCOMPARE(label("LabelDatum")->text(), date);
        QCOMPARE(calendar()->todayText(), QStringLiteral("Bu gün: ") + date);
        // The date is compared before this tick, as it is there from creation; the time line is
        // written by the tick.
        tick();
        QCOMPARE(label("LabelZeit")->text(), time);
    }

    // The longest hour of each format, drawn whole inside its line.
    void clockLinesFitTheirLabels_data()
    {
        QTest::addColumn<QByteArray>("region");
        for (const char *region : {"C", "az_AZ.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"})
            QTest::newRow(region) << QByteArray(region);
    }
    void clockLinesFitTheirLabels()
    {
        QFETCH(QByteArray, region);
        if (region != "C")
            QVERIFY2(installed(region), notInstalled(region).constData());
        remakeInRegion(region);
        tick();
        showWindow();
        for (const char *name : {"LabelDatum", "LabelZeit"}) {
            Label *l = label(name);
            const int width = QFontMetrics(l->font()).horizontalAdvance(l->text());
            QVERIFY2(width <= l->width(), qPrintable(QStringLiteral("%1 \"%2\" is %3 px wide in %4")
                                                          .arg(QString::fromLatin1(name), l->text())
                                                          .arg(width)
                                                          .arg(l->width())));
            // The width alone would also pass with a tiny font, so the size has a floor of 12
            // pixels.
            QVERIFY(l->font().pixelSize() >= 12);
        }
    }

    // In the section's own font and size, the clock line takes each new second by copying in the
    // changed digits' drawings, without a painter (an idle cost every second), in every region.
    void clockLinesTakeNewSecondsWithoutPainting_data() { clockLinesFitTheirLabels_data(); }
    void clockLinesTakeNewSecondsWithoutPainting()
    {
        QFETCH(QByteArray, region);
        if (region != "C")
            QVERIFY2(installed(region), notInstalled(region).constData());
        remakeInRegion(region);
        showWindow();
        auto *clock = qobject_cast<ScreenLabel *>(label("LabelZeit"));
        // The label has to be a ScreenLabel; the cast gives null for a plain Label.
        QVERIFY(clock);
        // Turns each digit into 0, so two texts of equal shape differ in their digits alone:
        // "12:58:54 PM" and "01:59:58 PM" both become "00:00:00 PM".
        const auto shapeOf = [](QString t) { return t.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("0")); };
        // Three seconds in a row, 12:58:54 to 12:58:56, each drawn once. By the third the line has
        // to be composed from drawings it already has.
        for (int i = 0; i < 3; ++i) {
            tick();
            clock->redraw(clock->size(), 1, false);
            m_time->at = m_time->at.addSecs(1);
        }
        QVERIFY2(clock->composedLast(), qPrintable(clock->text()));
        // Each step moves every place on by one (an hour, a minute and a second), so 60 of them
        // bring every digit to every place; each line must be the label as drawn, and composed
        // unless its shape changed (an hour of one digit, AM to PM).
        for (int i = 0; i < 60; ++i) {
            // Taken before the tick, as the tick replaces the text.
            const QString before = shapeOf(clock->text());
            // An hour, a minute and a second: the clock stands at 12:58:57 after the loop above,
            // so the first steps are 13:59:58 and 15:00:59.
            m_time->at = m_time->at.addSecs(3661);
            tick();
            clock->redraw(clock->size(), 1, false);
            // Holds both ways: a text of the same shape must be composed, and one whose shape
            // changed must not be.
            QVERIFY2(clock->composedLast() == (shapeOf(clock->text()) == before), qPrintable(clock->text()));
            // QImage's == also compares the pixel format, so the grabbed picture is converted
            // before it is compared with drawing(), pixel by pixel.
            const QImage usual = clock->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(clock->drawing() == usual, qPrintable(clock->text() + QStringLiteral(" is composed otherwise than drawn")));
        }
    }

    void zoneLeavesTheTimeFormat_data()
    {
        // In Qt's time formats t and tttt stand for the time zone. The blank that set it apart
        // goes with it, so "HH:mm:ss t AP" keeps a single blank before AP.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zone last") << "HH:mm:ss t" << "HH:mm:ss";
        QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
        QTest::newRow("long zone after AM") << "h:mm:ss AP tttt" << "h:mm:ss AP";
        QTest::newRow("zone between") << "HH:mm:ss t AP" << "HH:mm:ss AP";
        // Inside quotes a t is plain text and not the zone, so 'at' must come through whole.
        QTest::newRow("quoted t stays") << "HH'h'mm 'at' ss t" << "HH'h'mm 'at' ss";
        QTest::newRow("no zone") << "HH.mm.ss" << "HH.mm.ss";
    }
    void zoneLeavesTheTimeFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(Vaxt::withoutZone(format), shown);
    }

    // The timer ticks while the window is hidden; the date line keeps the day of program start.
    void timeLineFollowsTheClock()
    {
        QVERIFY(m_window->isHidden());
        QVERIFY(timer()->isActive());
        QCOMPARE(label("LabelZeit")->text(), QStringLiteral("00.00.00"));
        struct Step {
            QDateTime at;
            const char *shown;
        };
        // Four seconds in a row across midnight and the new year.
        const Step steps[] = {
            {{QDate(2026, 12, 31), QTime(23, 59, 58)}, "23:59:58"},
            {{QDate(2026, 12, 31), QTime(23, 59, 59)}, "23:59:59"},
            {{QDate(2027, 1, 1), QTime(0, 0, 0)}, "00:00:00"},
            {{QDate(2027, 1, 1), QTime(0, 0, 1)}, "00:00:01"},
        };
        for (const Step &s : steps) {
            m_time->at = s.at;
            // The loop does not go back to the event loop, so the real timer adds no tick of its
            // own between the steps.
            tick();
            QCOMPARE(label("LabelZeit")->text(), QString::fromLatin1(s.shown));
            QCOMPARE(label("LabelDatum")->text(), QStringLiteral("31.12.2026"));
        }
        // Unlike the date line, the calendar's today moves on with the ticks; the selected day
        // does not.
        QCOMPARE(calendar()->today(), QDate(2027, 1, 1));
        QCOMPARE(calendar()->selectedDate(), QDate(2013, 9, 16));
        QVERIFY(m_window->isHidden());
        QCOMPARE(line()->text(), QStringLiteral("1 il"));
    }

    // A timer that comes a little late every time, as a busy machine's does: each tick still
    // shows the next second, none skipped and none twice, however the late ticks add up.
    void secondsNeitherSkipNorRepeat_data()
    {
        QTest::addColumn<int>("startMsec");
        QTest::addColumn<int>("late");
        QTest::newRow("on time") << 0 << 0;
        // Steps of a fixed 1000 ms would fail here: 50.900 goes on to 51.920, 52.940, 53.960,
        // 54.980 and then 56.000, and second 55 is skipped.
        QTest::newRow("a little late each tick") << 900 << 20;
        // With a fixed 1000 ms the skip would come sooner still: 50.500, 51.900, 53.300, so second
        // 52 is missing.
        QTest::newRow("late by most of a second each tick") << 500 << 400;
    }
    void secondsNeitherSkipNorRepeat()
    {
        QFETCH(int, startMsec);
        QFETCH(int, late);
        m_time->at = QDateTime(QDate(2027, 1, 1), QTime(9, 59, 50, startMsec));
        // The first tick gives the starting second that the loop counts on from.
        tick();
        QTime shown = QTime::fromString(label("LabelZeit")->text(), QStringLiteral("HH:mm:ss"));
        QCOMPARE(shown, QTime(9, 59, 50));
        for (int n = 0; n < 30; ++n) {
            QVERIFY(timer()->isActive());
            // The interval is read anew after each tick, so the clock moves by whatever wait the
            // section has just chosen, plus the lateness.
            m_time->at = m_time->at.addMSecs(timer()->interval() + late);
            tick();
            const QTime next = QTime::fromString(label("LabelZeit")->text(), QStringLiteral("HH:mm:ss"));
            QVERIFY2(next == shown.addSecs(1), qPrintable(QStringLiteral("tick %1 at %2 shows %3 after %4")
                                                               .arg(n)
                                                               .arg(m_time->at.time().toString(QStringLiteral("HH:mm:ss.zzz")),
                                                                    next.toString(), shown.toString())));
            shown = next;
        }
    }

    void missingClockPictureReportsOnEveryClick()
    {
        showWindow();
        QVERIFY(QFile::remove(m_assets->workDir() + QLatin1Char('/') + fileOf(QStringLiteral("clock"))));
        for (int n = 1; n <= 3; ++n) {
            click(QStringLiteral("SpeedButtonvaxt"));
            // The panel goes on opening and closing without its picture: it is open after the
            // first and third click and closed after the second.
            QCOMPARE(clockPanel()->isVisible(), n % 2 == 1);
            QCOMPARE(m_errors->reasons.size(), n);
            QVERIFY2(m_errors->reasons.last().contains(QStringLiteral("SAATLAR.jpg"), Qt::CaseInsensitive),
                     qPrintable(m_errors->reasons.last()));
        }
        QVERIFY(box("ImageSaatlar")->picture().isNull());
        // The panel is open after the third click, so the squares can be reached and have to work
        // without a picture behind them.
        Shape *s = square(QStringLiteral("Shape1315"));
        Mouse::move(s);
        QCOMPARE(line()->text(), QStringLiteral(" saat 13:15 "));
        QCOMPARE(s->penWidth(), 5);
        Mouse::leave(s);
        QCOMPARE(line()->text(), QString());
        QCOMPARE(s->penWidth(), 1);
        // Still the three reports of the three clicks: moving over a square reads no picture.
        QCOMPARE(m_errors->reasons.size(), 3);
    }

    void missingPictureEndsTheClickLast_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sound");
        QTest::newRow("month") << "SBM2" << " 2. ay  Fevral (29/28 gün) " << 59;
        QTest::newRow("season") << "SBJZ4" << " 4. fəsil  Qış" << 57;
    }
    void missingPictureEndsTheClickLast()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, sound);
        // Puts a known picture into the pane, so it can be seen at the end that the failed click
        // left it there.
        click(QStringLiteral("SBM1"));
        m_sound->calls.clear();
        QVERIFY(QFile::remove(m_assets->workDir() + QLatin1Char('/') + fileOf(name)));
        click(name);
        // One report, and yet the text and the sound of the button are there, so the picture is
        // the last step of the click and its failure takes nothing else away.
        QCOMPARE(m_errors->reasons.size(), 1);
        // The last part of the path alone: "IMAGE/Fevral.jpg" gives "Fevral.jpg".
        const QString file = fileOf(name).section(QLatin1Char('/'), -1);
        QVERIFY2(m_errors->reasons.first().contains(file, Qt::CaseInsensitive), qPrintable(m_errors->reasons.first()));
        QCOMPARE(line()->text(), text);
        QCOMPARE(m_sound->calls, QStringList{QStringLiteral("embedded:%1").arg(sound)});
        QCOMPARE(pane(), picture(QStringLiteral("SBM1")));
        // The next click works again.
        click(QStringLiteral("SBM10"));
        QCOMPARE(pane(), picture(QStringLiteral("SBM10")));
        QCOMPARE(m_errors->reasons.size(), 1);
    }

    void missingStartPictureIsReportedOnceAtCreation()
    {
        // The window from init() has read its start picture already, so it has to be made again
        // after the file is gone.
        closeWindow();
        QVERIFY(QFile::remove(m_assets->workDir() + QLatin1Char('/') + fileOf(QStringLiteral("start"))));
        makeWindow();
        QCOMPARE(m_errors->reasons.size(), 1);
        QVERIFY2(m_errors->reasons.first().contains(QStringLiteral("AY.jpg"), Qt::CaseInsensitive),
                 qPrintable(m_errors->reasons.first()));
        // Creation goes on after the failure: the date, the first text and the timer are in place
        // as usual.
        QCOMPARE(label("LabelDatum")->text(), QStringLiteral("31.12.2026"));
        QCOMPARE(line()->text(), QStringLiteral("1 il"));
        QVERIFY(box("Image1")->picture().isNull());
        QVERIFY(timer()->isActive());
        click(QStringLiteral("SBJZ2"));
        QCOMPARE(pane(), picture(QStringLiteral("SBJZ2")));
        QCOMPARE(m_errors->reasons.size(), 1);
    }

    // Hiding and showing again keeps everything as the child left it.
    void hideAndShowKeepState()
    {
        showWindow();
        click(QStringLiteral("SBM11"));
        click(QStringLiteral("SBH_4"));
        // Opens the clock panel and empties the text line, which is why the line is expected to be
        // empty after the window comes back.
        click(QStringLiteral("SpeedButtonvaxt"));
        // The calendar lies under the clock panel now, but its page moves on all the same, from
        // September to October.
        calendar()->showNextMonth();
        m_window->closeSection();
        QVERIFY(m_window->isHidden());
        // Closing the section only hides the window, so its timer runs on and the next tick still
        // reaches the time line.
        QVERIFY(timer()->isActive());
        m_time->at = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5));
        tick();
        QCOMPARE(label("LabelZeit")->text(), QStringLiteral("00:00:05"));
        m_window->showSection();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(line()->text(), QString());
        QCOMPARE(pane(), picture(QStringLiteral("SBM11")));
        QCOMPARE(downButtons(), (QStringList{"SBM11", "SBH_4"}));
        QVERIFY(clockPanel()->isVisible());
        QCOMPARE(calendar()->monthShown(), 10);
        QCOMPARE(label("LabelDatum")->text(), QStringLiteral("31.12.2026"));
    }

    // The clock picture's faces, as its generator drew them: each under its own square, showing
    // that square's time, with the hour hand moved on for the minutes.
    void clockFacesReadTheirSquaresTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("face");
        QFile f(AssetFixture::sourceDir() + QStringLiteral("/tools/gen_time/angles.txt"));
        QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(f.fileName()));
        QMap<QString, QStringList> faces;
        while (!f.atEnd()) {
            const QString l = QString::fromUtf8(f.readLine()).trimmed();
            if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The fields as they are used below: square, time, centre x and y, radius, then the
            // angle and length of the hour hand and those of the minute hand.
            QCOMPARE(fields.size(), 9);
            faces.insert(fields[0], fields);
        }
        // A name that comes twice replaces its first entry in the map, so a doubled line shows
        // here as one face too few.
        QCOMPARE(faces.size(), int(std::size(kSquares)));
        for (const SquareRow &sq : kSquares)
            QTest::newRow(sq.name) << QString::fromLatin1(sq.name) << faces.value(QString::fromLatin1(sq.name));
    }
    void clockFacesReadTheirSquaresTime()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, face);
        // A square whose name the list of faces does not hold arrives here with an empty row.
        QVERIFY2(!face.isEmpty(), "no face for this square");
        Shape *s = square(name);
        // The time the square names, from its hint "Saat 12:45".
        const QTime named = QTime::fromString(s->toolTip().section(QLatin1Char(' '), 1), QStringLiteral("HH:mm"));
        QVERIFY(named.isValid());
        QCOMPARE(QTime::fromString(face[1], QStringLiteral("HH:mm")), named);

        const QPointF centre(face[2].toDouble(), face[3].toDouble());
        const double radius = face[4].toDouble();
        // The square is measured from the corner of the panel and the face in pixels of the
        // picture. The two agree only while the picture is drawn unscaled from that corner, which
        // clockPictureFitsThePanel() checks.
        const QRectF square(s->geometry());
        QVERIFY2(qAbs(centre.x() - square.center().x()) <= 2 && qAbs(centre.y() - square.center().y()) <= 2,
                 qPrintable(QStringLiteral("face centre %1,%2").arg(centre.x()).arg(centre.y())));
        // Half the side of a square is 62, so a larger face would reach beyond its square.
        QVERIFY(radius > 40 && radius <= 62);

        const double hourAngle = face[5].toDouble(), hourLength = face[6].toDouble();
        const double minuteAngle = face[7].toDouble(), minuteLength = face[8].toDouble();
        // The hour hand has to be the shorter one, and both have to stay inside the face.
        QVERIFY(hourLength < minuteLength && minuteLength < radius);
        // Read as a child reads it: minutes from the long hand, then the hour from the short one.
        const int minute = qRound(minuteAngle / 6.0) % 60;
        QCOMPARE(minute, named.minute());
        // The minute was rounded above, so this asks that the hand points exactly at its mark: 45
        // minutes are 270 degrees.
        QVERIFY(qAbs(minuteAngle - 6.0 * minute) < 0.01);
        // Thirty degrees for each hour and half a degree for each minute past it: 12:45 gives 0 +
        // 22.5, and 13:20 gives 30 + 10 = 40.
        const double hourWanted = 30.0 * (named.hour() % 12) + 0.5 * named.minute();
        QVERIFY2(qAbs(hourAngle - hourWanted) < 0.01,
                 qPrintable(QStringLiteral("hour hand at %1, not %2").arg(hourAngle).arg(hourWanted)));
    }

    void clockPictureFitsThePanel()
    {
        QImage clocks(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/IMAGE/SAATLAR.jpg"));
        QCOMPARE(clocks.size(), clockPanel()->size());
        // Its faces line up with the squares only when the box shows it unscaled from the corner.
        m_assets->copyFromDist(QStringLiteral("IMAGE/SAATLAR.jpg"));
        // The window exists already, but the clock picture is read on this click, so the copied
        // file is the one it shows.
        click(QStringLiteral("SpeedButtonvaxt"));
        QCOMPARE(box("ImageSaatlar")->pictureRect(), QRect(QPoint(0, 0), clocks.size()));
    }

    void embeddedPicturesArePresent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // The picture is larger than its box of 447 by 80, so the box has to stretch it to fit.
        QTest::newRow("Image3") << "Image3" << QSize(504, 100);
        QTest::newRow("Lautsprecher") << "Lautsprecher" << QSize(64, 43);
    }
    void embeddedPicturesArePresent()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The fixture writes no file for either box, so these pictures cannot come from the
        // program folder.
        QCOMPARE(child<PictureBox>(name)->picture().size(), size);
        QVERIFY(box("Image3")->stretch());
    }

    void clockButtonFace()
    {
        PictureButton *b = button(QStringLiteral("SpeedButtonvaxt"));
        // Flat until the pointer is over it, unlike the calendar buttons, which keep their frame.
        QVERIFY(b->autoRaise());
        QVERIFY(!b->isCheckable());
        // The button is 84 pixels wide and high, so one pixel is left round the icon.
        QCOMPARE(b->iconSize(), QSize(82, 82));
        QVERIFY(!b->icon().isNull());
    }
};

// Makes the QApplication and runs the private slots of the class. As the class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TstTime)
#include "tst_time.moc"
