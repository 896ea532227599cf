// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/time/vaxt.h"
#include "content/colors.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/geometry.h"
#include "controls/guard.h"
#include "controls/mouse_control.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/screen_label.h"
#include "controls/shape.h"
#include "controls/text_line.h"
#include "media/media.h"
#include "sections/time/month_calendar.h"
#include "sections/time/time_source.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QTimer>

using Vaxt::CalendarRow;
using Vaxt::ClockRow;

const SectionLook TForm_VAXT::look{
    .windowName = "Form_VAXT", .title = "Vaxt", .captionGap = 42,
    .panelName = "PanelIl", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::DarkTeal,
    .panelFillsClient = false, .framedEdge = true,
    .bevelEdges = Qt::Edges(Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge),
    .escapeCloses = true, .applicationIcon = false};

namespace {

// Where everything sits, inside its parent.
constexpr Box kImage1Box{430, 12, 447, 317};
constexpr Box kImage3Box{430, 650, 447, 80};
constexpr Box kLautsprecherBox{261, 512, 64, 43};
constexpr Box kCalendarBox{550, 414, 198, 160};
constexpr Box kPanelSaatBox{429, 335, 447, 307};
constexpr Box kImageSaatlarBox{0, 0, 447, 307};
constexpr Box kRichEditBox{441, 665, 425, 50};
constexpr Box kPanelAyBox{21, 100, 142, 630};
constexpr Box kLabel12AyBox{38, 2, 58, 27};
constexpr Box kPanelHefteBox{179, 100, 229, 385};
constexpr Box kLabel3Box{77, 3, 74, 27};
constexpr Box kPanelFesilBox{21, 10, 387, 88};
constexpr Box kLabel2Box{150, 2, 86, 26};
constexpr Box kPanel1Box{179, 579, 229, 151};
constexpr Box kLabelDatumBox{6, 2, 108, 40};
constexpr Box kLabelZeitBox{118, 2, 108, 40};
constexpr Box kClockButtonBox{72, 48, 84, 84};

// The buttons of a column step down by 49 pixels; the seasons step right by 87.
constexpr Box monthBox(int month) { return {10, 33 + 49 * (month - 1), 122, 48}; }
constexpr Box weekdayBox(int day) { return {10, 33 + 49 * (day - 1), 208, 48}; }
constexpr Box seasonBox(int season) { return {20 + 87 * (season - 1), 30, 86, 48}; }

constexpr BgrColor kLime = Colors::Lime;
constexpr BgrColor kGreen = Colors::Meadow;
constexpr BgrColor kHoverPen = Colors::Yellow;
constexpr int kHoverPenWidth = 5;
constexpr BgrColor kRestPen = Colors::White;
constexpr int kRestPenWidth = 1;
constexpr int kTimerInterval = 1000;
constexpr int kCalendarYear = 2013;
constexpr int kCalendarMonth = 9;
constexpr int kCalendarDay = 16;

constexpr int kClockLineSize = 19;
constexpr int kClockLineMargin = 2;

constexpr const char *kStartPicture = "image\\AY.jpg";
constexpr const char *kClockPicture = "image\\SAATLAR.jpg";
constexpr const char *kLayoutDate = "00.00.00";

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The teal panels that hold the buttons and the clock.
Panel *tealPanel(QWidget *parent, const char *name, const Box &b, const char *hint)
{
    Panel *p = innerPanel(parent, QString::fromLatin1(name), b, Colors::Teal);
    if (hint)
        p->setToolTip(utf8(hint));
    return p;
}

// The lime headings of the button panels.
Label *heading(QWidget *parent, const char *name, const Box &b, const char *text, const char *hint)
{
    auto *l = new Label(parent, QString::fromLatin1(name), utf8(text));
    place(l, b);
    l->setFont(arial(24));
    l->setTextColor(kLime);
    l->setBackground(Colors::Teal);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(utf8(hint));
    return l;
}

// The date and the time line. The time line changes every second and draws straight to the screen.
Label *clockLine(QWidget *parent, const char *name, const Box &b, const char *hint, bool ticks)
{
    const QString n = QString::fromLatin1(name), layout = QString::fromLatin1(kLayoutDate);
    Label *l = ticks ? new ScreenLabel(parent, n, layout) : new Label(parent, n, layout);
    place(l, b);
    l->setFont(tahoma(kClockLineSize, true));
    l->setTextColor(Colors::Yellow);
    l->setBackground(Colors::Teal);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(utf8(hint));
    return l;
}

// A regional format may be longer than the line was drawn for ("12:58:54 PM"); the font then
// steps down until the whole text fits, rather than losing its first and last letters.
QFont fittedClockFont(const QString &text, int room)
{
    constexpr int kMinimumSize = 9;
    QFont font = tahoma(kClockLineSize, true);
    for (int size = kClockLineSize; size > kMinimumSize; --size) {
        font = tahoma(size, true);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return font;
}

// The text with each digit in the widest digit of the line's font: the size fitted to it holds
// for every time of that format, so it is fitted again only when the format's shape changes (the
// hour gains a digit, AM turns PM), not every second, and it never changes from one second to
// the next where a font's digits differ in width.
QString widestDigits(const QString &text)
{
    static const QChar widest = [] {
        const QFontMetrics m(tahoma(kClockLineSize, true));
        QChar w = QLatin1Char('0');
        for (char c = '1'; c <= '9'; ++c)
            if (m.horizontalAdvance(QLatin1Char(c)) > m.horizontalAdvance(w))
                w = QLatin1Char(c);
        return w;
    }();
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = widest;
    return out;
}

} // namespace

void TForm_VAXT::ClockLine::set(const QString &text)
{
    const QString shape = widestDigits(text);
    const int room = label->width() - 2 * kClockLineMargin;
    if (shape != fittedShape || room != fittedRoom) {
        const QFont font = fittedClockFont(shape, room);
        if (label->font() != font)
            label->setFont(font);
        fittedShape = shape;
        fittedRoom = room;
    }
    label->setText(text);
}

TForm_VAXT::~TForm_VAXT() { MouseControl::silenceWithin(this); }

TForm_VAXT::TForm_VAXT(const Services &services, QWidget *parent) : SectionWindow(look, services, parent)
{
    // Taken now, at program start, though the line is written once the contents are built.
    m_startDate = clock().now().date();
}

// Built after the board is on screen, or when the window is first shown.
void TForm_VAXT::buildContents()
{
    buildControls();
}

PictureButton *TForm_VAXT::calendarButton(QWidget *parent, const CalendarRow &row, QButtonGroup *group)
{
    auto *b = new PictureButton(parent, QString::fromLatin1(row.button));
    b->setToolTip(utf8(row.hint));
    if (group) {
        b->setCheckable(true);
        // The chosen month and weekday light up in the yellow of the clock lines.
        b->setDownLook(Colors::Yellow);
        group->addButton(b);
    }
    connect(b, &PictureButton::mouseDown, this, guard([this](Qt::MouseButton m) { SBJZ1MouseDown(m); }));
    connect(b, &PictureButton::mouseUp, this, guard([this](Qt::MouseButton m) { SBJZ1MouseUp(m); }));
    return b;
}

void TForm_VAXT::buildControls()
{
    Panel *panel = mainPanel();
    const TimeSource &time = clock();

    // Stacking follows creation: the clock panel above the calendar, the text line above its frame.
    m_image1 = pictureBox(panel, "Image1", kImage1Box);
    m_image1->setProportional(true);
    m_image1->setCenter(true);

    m_image3 = pictureBox(panel, "Image3", kImage3Box);
    m_image3->setStretch(true);
    m_image3->setCarriedPicture(QStringLiteral(":/time/Image3.jpg"));

    m_lautsprecher = pictureBox(panel, "Lautsprecher", kLautsprecherBox);
    m_lautsprecher->setCarriedPicture(QStringLiteral(":/common/loudspeaker.png"));
    m_lautsprecher->setCursor(Qt::PointingHandCursor);
    m_lautsprecher->hide();

    m_calendar = new MonthCalendar(panel, QStringLiteral("MonthCalendar1"));
    place(m_calendar, kCalendarBox);
    m_calendar->setToday(time.now().date(), Vaxt::dateLine(time.now().date(), time.region()));
    // A fixed day, not today: the page a child first sees is always the same.
    m_calendar->setSelectedDate(QDate(kCalendarYear, kCalendarMonth, kCalendarDay));
    m_calendar->setCurrentPage(kCalendarYear, kCalendarMonth);

    m_panelSaat = tealPanel(panel, "PanelSaat", kPanelSaatBox, nullptr);
    m_panelSaat->hide();
    m_imageSaatlar = pictureBox(m_panelSaat, "ImageSaatlar", kImageSaatlarBox);
    m_imageSaatlar->setProportional(true);
    m_imageSaatlar->setCenter(true);
    m_imageSaatlar->setToolTip(QStringLiteral("saat neçədir?"));
    for (std::size_t i = 0; i < Vaxt::kClocks.size(); ++i) {
        const ClockRow &row = Vaxt::kClocks[i];
        auto *square = new Shape(m_panelSaat, QString::fromLatin1(row.square));
        square->setGeometry(row.left, row.top, Vaxt::kSquareSize, Vaxt::kSquareSize);
        square->setNoFill();
        square->setPen(kRestPen, kRestPenWidth);
        square->setCursor(Qt::PointingHandCursor);
        square->setToolTip(utf8(row.hint));
        // Pressed from the keyboard or by a screen reader, a square names its time as the pointer does.
        square->setPressable(true);
        connect(square, &MouseControl::clicked, this, guard([this, square, &row] { Shape1245MouseMove(square, row); }));
        connect(square, &MouseControl::moved, this, guard([this, square, &row] { Shape1245MouseMove(square, row); }));
        connect(square, &MouseControl::left, this, guard([this, square] { Shape1245MouseLeave(square); }));
        m_squares[i] = square;
    }

    m_richEdit = new TextLine(panel, QStringLiteral("RichEdit1"));
    place(m_richEdit, kRichEditBox);
    m_richEdit->setFont(tahoma(37));
    m_richEdit->setColors(Colors::DarkBlue, Colors::White);
    m_richEdit->setAlignment(Qt::AlignCenter);
    m_richEdit->setEnabled(false); // the line only shows; the child never types into it
    m_richEdit->setAccessibleDescription(QStringLiteral("mətn"));

    m_panelAy = tealPanel(panel, "PanelAy", kPanelAyBox, "aylar");
    heading(m_panelAy, "Label12Ay", kLabel12AyBox, "12 ay", Vaxt::kYearInMonths);
    m_months = new QButtonGroup(this);
    m_months->setExclusive(true);
    for (const CalendarRow &row : Vaxt::kMonths) {
        PictureButton *b = calendarButton(m_panelAy, row, m_months);
        place(b, monthBox(row.number));
        // Months and weekdays start their captions at the left edge; the seasons centre theirs.
        b->setCaption(utf8(row.caption), tahoma(16, true), Colors::Navy, Qt::AlignLeft);
        FocusRing::joinGrid(b, "months");
        connect(b, &QAbstractButton::clicked, this, guard([this, &row] { SBJZ1Click(row); }));
    }

    m_panelHefte = tealPanel(panel, "PanelHefte", kPanelHefteBox, "bir həftə");
    heading(m_panelHefte, "Label3", kLabel3Box, "1 həftə", Vaxt::kYearInWeeks);
    m_weekdays = new QButtonGroup(this);
    m_weekdays->setExclusive(true);
    for (const CalendarRow &row : Vaxt::kWeekdays) {
        PictureButton *b = calendarButton(m_panelHefte, row, m_weekdays);
        place(b, weekdayBox(row.number));
        const BgrColor color = row.number == 7 ? Colors::Crimson : Colors::DarkBlue;
        b->setCaption(utf8(row.caption), tahoma(16, true), color, Qt::AlignLeft);
        FocusRing::joinGrid(b, "weekdays");
        connect(b, &QAbstractButton::clicked, this, guard([this, &row] { SBH_1Click(row); }));
    }

    m_panelFesil = tealPanel(panel, "PanelFesil", kPanelFesilBox, "fəsillər");
    for (const CalendarRow &row : Vaxt::kSeasons) {
        PictureButton *b = calendarButton(m_panelFesil, row, nullptr);
        place(b, seasonBox(row.number));
        b->setCaption(utf8(row.caption), tahoma(29), kGreen, Qt::AlignCenter);
        FocusRing::joinGrid(b, "seasons");
        connect(b, &QAbstractButton::clicked, this, guard([this, &row] { SBJZ1Click(row); }));
    }
    heading(m_panelFesil, "Label2", kLabel2Box, "4 fəsil", Vaxt::kYearInSeasons);

    m_panel1 = tealPanel(panel, "Panel1", kPanel1Box, nullptr);
    m_labelDatum.label = clockLine(m_panel1, "LabelDatum", kLabelDatumBox, "tarix", false);
    m_labelZeit.label = clockLine(m_panel1, "LabelZeit", kLabelZeitBox, "saat", true);
    m_clockButton = new PictureButton(m_panel1, QStringLiteral("SpeedButtonvaxt"));
    place(m_clockButton, kClockButtonBox);
    m_clockButton->setFlat(true);
    m_clockButton->setGlyph(QStringLiteral(":/time/SpeedButtonvaxt.bmp"));
    m_clockButton->setToolTip(QStringLiteral("saat"));
    connect(m_clockButton, &QAbstractButton::clicked, this, guard([this] { SpeedButtonVaxtClick(); }));

    // Tab in reading order: the seasons on top, the months, the weekdays, the clock and its
    // faces, then the calendar.
    QList<QWidget *> order;
    for (const CalendarRow &row : Vaxt::kSeasons)
        order << findChild<QWidget *>(QString::fromLatin1(row.button));
    for (const CalendarRow &row : Vaxt::kMonths)
        order << findChild<QWidget *>(QString::fromLatin1(row.button));
    for (const CalendarRow &row : Vaxt::kWeekdays)
        order << findChild<QWidget *>(QString::fromLatin1(row.button));
    order << m_clockButton;
    for (Shape *square : m_squares)
        order << square;
    order << m_calendar;
    // The window's focus starts on the first season, not on the calendar created before it.
    FocusRing::setTabOrder(order);

    // The clock runs from creation on, whether the window is shown or not.
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setSingleShot(true);
    // A coarse timer may come early as well as late, into the second before.
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer2, &QTimer::timeout, this, guard([this] { Timer2Timer(); }));
    armTimer2(time.now().time());
}

const TimeSource &TForm_VAXT::clock() const
{
    return services().time ? *services().time : Vaxt::systemTime();
}

void TForm_VAXT::readAhead(const AssetRoots &roots)
{
    ReadPictureAhead(QString::fromLatin1(kStartPicture), roots);
}

void TForm_VAXT::FormCreate()
{
    const TimeSource &time = clock();
    m_labelDatum.set(Vaxt::dateLine(m_startDate, time.region()));
    m_richEdit->clear();
    m_richEdit->setText(utf8(Vaxt::kStartText));
    m_image1->setPicture(LoadPictureFile(QString::fromLatin1(kStartPicture), services().roots));
}

// The date line keeps the day of program start; only the time follows the clock.
void TForm_VAXT::Timer2Timer()
{
    const TimeSource &time = clock();
    const QDateTime now = time.now();
    armTimer2(now.time());
    m_labelZeit.set(Vaxt::timeLine(now.time(), time.region()));
    // The calendar's today changes once a day; its line is not written again every second.
    if (now.date() != m_calendar->today())
        m_calendar->setToday(now.date(), Vaxt::dateLine(now.date(), time.region()));
}

// The next tick comes just after the next whole second of the clock the line shows. A timer
// that only repeats every 1000 ms keeps whatever offset it started with and drifts: near a
// second's edge the line would skip a second or show one twice. Re-armed from each tick, it
// lands a few milliseconds past the edge however late the last tick came, still once a second.
void TForm_VAXT::armTimer2(const QTime &now)
{
    constexpr int kPastTheSecond = 3;
    m_timer2->start(kTimerInterval - now.msec() + kPastTheSecond);
}

// Seasons and months: text, sound, then the picture, so a missing picture leaves the first two standing.
void TForm_VAXT::SBJZ1Click(const CalendarRow &row)
{
    SBH_1Click(row);
    if (row.picture)
        m_image1->setPicture(LoadPictureFile(QString::fromLatin1(row.picture), services().roots));
}

void TForm_VAXT::SBH_1Click(const CalendarRow &row)
{
    m_richEdit->clear();
    m_richEdit->setText(utf8(row.text));
    playBankSound(row.sound);
}

void TForm_VAXT::SBJZ1MouseDown(Qt::MouseButton)
{
    m_lautsprecher->show();
}

void TForm_VAXT::SBJZ1MouseUp(Qt::MouseButton)
{
    m_lautsprecher->hide();
}

// The picture is read again on every click, also on the one that hides the panel.
void TForm_VAXT::SpeedButtonVaxtClick()
{
    m_richEdit->clear();
    m_panelSaat->setVisible(m_panelSaat->isHidden());
    m_imageSaatlar->setPicture(LoadPictureFile(QString::fromLatin1(kClockPicture), services().roots));
}

void TForm_VAXT::Shape1245MouseMove(Shape *square, const ClockRow &row)
{
    m_richEdit->clear();
    m_richEdit->setText(utf8(row.text));
    square->setPen(kHoverPen, kHoverPenWidth);
}

void TForm_VAXT::Shape1245MouseLeave(Shape *square)
{
    m_richEdit->clear();
    square->setPen(kRestPen, kRestPenWidth);
}
