// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that draws straight to its own X window must look on screen as a label drawn the usual
// way: after its first exposure, after each new text (of which only the changed part is sent),
// after being hidden and shown again and after a resize. Offscreen it is an ordinary label.
// Run on X by the end-to-end suite (QT_QPA_PLATFORM=xcb), and offscreen with the unit tests.

#include "content/colors.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/scaled_view.h"
#include "controls/screen_label.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <functional>

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A teal panel with a yellow clock line in it, as the time section has.
struct Fixture {
    QWidget window;
    ScreenLabel *label = nullptr;
    Label *beside = nullptr; // the same label drawn the usual way, for comparison
    Fixture()
    {
        window.resize(360, 140);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, bgr(Colors::Teal));
        window.setPalette(p);
        label = new ScreenLabel(&window, QStringLiteral("LabelZeit"), QStringLiteral("00.00.00"));
        beside = new Label(&window, QStringLiteral("beside"), QStringLiteral("00.00.00"));
        for (Label *l : {static_cast<Label *>(label), beside}) {
            l->setFont(tahoma(19, true));
            l->setTextColor(Colors::Yellow);
            l->setBackground(Colors::Teal);
            l->setAlignment(Qt::AlignCenter);
        }
        label->setGeometry(20, 20, 108, 40);
        beside->setGeometry(20, 80, 108, 40);
    }
    void setText(const QString &t)
    {
        label->setText(t);
        beside->setText(t);
    }
    // The label as the X server shows it, and as the usual drawing of the same label is.
    QImage onScreen() const
    {
        QCoreApplication::processEvents();
        const QPixmap all = window.screen()->grabWindow(window.winId());
        const qreal r = all.devicePixelRatio();
        const QRect at(QPointF(label->pos() * r).toPoint(), QSizeF(label->size() * r).toSize());
        return all.toImage().copy(at).convertToFormat(QImage::Format_RGB32);
    }
    QImage drawn() const { return beside->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The number of pixels in which two images differ, or -1 where their sizes do.
int differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool waitShown(const Fixture &f)
{
    return QTest::qWaitFor([&] { return differing(f.onScreen(), f.drawn()) == 0; }, 3000);
}

} // namespace

class TestScreenLabel : public QObject {
    Q_OBJECT
private slots:
    void drawsToItsOwnWindowOnlyOnX();
    void screenShowsTheLabel_data();
    void screenShowsTheLabel();
    void grabsDrawTheLabel();
    void scaledViewsDrawTheLabel_data();
    void scaledViewsDrawTheLabel();
    void laidOutLinesDrawAsLabelsDo_data();
    void laidOutLinesDrawAsLabelsDo();
};

void TestScreenLabel::drawsToItsOwnWindowOnlyOnX()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.label->drawsToScreen(), onX());
    QCOMPARE(f.label->testAttribute(Qt::WA_NativeWindow), onX());
    // The panels around it keep to the window's one back buffer.
    QVERIFY(!f.beside->testAttribute(Qt::WA_NativeWindow));
}

void TestScreenLabel::screenShowsTheLabel_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("then"); // "", "hide", "resize"
    // One second after another: only the last digit's part is sent.
    QTest::newRow("seconds") << QStringList{QStringLiteral("12:58:54"), QStringLiteral("12:58:55")} << QString();
    // A change at both ends of the line, and a text shorter than the last.
    QTest::newRow("both ends") << QStringList{QStringLiteral("09:59:59"), QStringLiteral("10:00:00"), QStringLiteral("1:00 PM")}
                               << QString();
    // Marks above and below: the ink is moved inside the label.
    QTest::newRow("marks") << QStringList{QStringLiteral("Ğİ 12"), QStringLiteral("çş 13")} << QString();
    QTest::newRow("hidden and shown") << QStringList{QStringLiteral("12:00:01"), QStringLiteral("12:00:02")} << QStringLiteral("hide");
    QTest::newRow("resized") << QStringList{QStringLiteral("12:00:01"), QStringLiteral("12:00:02")} << QStringLiteral("resize");
}

void TestScreenLabel::screenShowsTheLabel()
{
    if (!onX())
        QSKIP("draws to a window of its own only on X");
    QFETCH(QStringList, texts);
    QFETCH(QString, then);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY2(waitShown(f), "the first exposure is not drawn");
    for (const QString &t : texts) {
        f.setText(t);
        QVERIFY2(waitShown(f), qPrintable(QStringLiteral("%1: %2 pixels differ").arg(t).arg(differing(f.onScreen(), f.drawn()))));
    }
    if (then == QLatin1String("hide")) {
        f.label->hide();
        f.setText(QStringLiteral("12:00:03")); // while hidden
        f.label->show();
    } else if (then == QLatin1String("resize")) {
        f.label->setGeometry(20, 20, 150, 44);
        f.beside->setGeometry(20, 80, 150, 44);
        f.setText(QStringLiteral("12:00:03"));
    }
    if (!then.isEmpty())
        QVERIFY2(waitShown(f), qPrintable(QStringLiteral("%1 pixels differ").arg(differing(f.onScreen(), f.drawn()))));
}

// Grabs and renders of the window (the tests', a screen reader's) still see the label.
void TestScreenLabel::grabsDrawTheLabel()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.setText(QStringLiteral("12:58:54"));
    const QImage grabbed = f.label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(differing(grabbed, f.drawn()), 0);
}

void TestScreenLabel::scaledViewsDrawTheLabel_data()
{
    QTest::addColumn<bool>("later"); // the panel goes into the view after the label is on screen
    QTest::newRow("made inside the view") << false;
    QTest::newRow("put into the view later") << true;
}

// A window drawn through a scale (a small screen) draws the label with its panel, and ticks: a
// window of the label's own would stand unscaled over the scene and never change.
void TestScreenLabel::scaledViewsDrawTheLabel()
{
    QFETCH(bool, later);
    QWidget window;
    window.resize(400, 200);
    auto *panel = new QWidget(&window);
    panel->resize(300, 100);
    panel->setAutoFillBackground(true);
    ScaledView *view = nullptr;
    const auto embed = [&] {
        view = new ScaledView(panel, &window);
        view->setScale(0.5);
        view->resize(view->scaledSize());
        view->show();
    };
    if (!later)
        embed();
    auto *label = new ScreenLabel(panel, QStringLiteral("LabelZeit"), QStringLiteral("12:00:00"));
    label->setFont(tahoma(19, true));
    label->setTextColor(Colors::Yellow);
    label->setBackground(Colors::Teal);
    label->setGeometry(20, 20, 108, 40);
    label->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (later) {
        QVERIFY(QTest::qWaitFor([&] { QCoreApplication::processEvents(); return label->drawsToScreen() == onX(); }, 3000));
        embed();
    }
    // The view's part of the screen follows the text; where the scale is whole, pixel for pixel
    // as the view draws itself (at 1.25 the two round their edges differently).
    const auto screen = [&] {
        const QPixmap all = window.screen()->grabWindow(window.winId());
        const qreal r = all.devicePixelRatio();
        return all.toImage().copy(QRect(view->pos() * r, view->size() * r)).convertToFormat(QImage::Format_RGB32);
    };
    const auto wholeScale = [&] { return qFuzzyCompare(window.devicePixelRatio(), std::round(window.devicePixelRatio())); };
    for (const char *t : {"12:00:01", "12:00:02"}) {
        const QImage before = view->grab().toImage(), screenBefore = onX() ? screen() : QImage();
        label->setText(QString::fromLatin1(t));
        QVERIFY2(QTest::qWaitFor([&] { QCoreApplication::processEvents(); return view->grab().toImage() != before; }, 3000),
                 "the view does not show the new text");
        if (!onX())
            continue;
        QVERIFY2(QTest::qWaitFor([&] { QCoreApplication::processEvents(); return screen() != screenBefore; }, 3000),
                 qPrintable(QStringLiteral("%1 is not on screen").arg(QLatin1String(t))));
        if (wholeScale())
            QVERIFY2(QTest::qWaitFor([&] {
                         QCoreApplication::processEvents();
                         return differing(screen(), view->grab().toImage().convertToFormat(QImage::Format_RGB32)) == 0;
                     }, 3000),
                     qPrintable(QStringLiteral("%1 is not on screen as the view draws it").arg(QLatin1String(t))));
    }
    QVERIFY(!label->drawsToScreen());
    QCOMPARE(label->internalWinId(), WId(0));
}

namespace {

struct OpenLabel : Label {
    using Label::Label;
    using Label::paintOn;
};

QImage paintedBy(const std::function<void(QPainter &)> &paint, QSize size, qreal ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    paint(p);
    return image;
}

} // namespace

void TestScreenLabel::laidOutLinesDrawAsLabelsDo_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("step"); // seconds from one time to the next
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("laidOut");
    QTest::addColumn<bool>("composed"); // each text after the first of its shape
    QTest::newRow("every second") << QStringLiteral("HH:mm:ss") << 1 << 1.0 << true << true;
    QTest::newRow("an hour of one digit") << QStringLiteral("H:mm:ss") << 7 << 1.0 << true << true;
    QTest::newRow("dates") << QStringLiteral("dd.MM.yyyy") << 86400 * 3 << 1.0 << true << true;
    QTest::newRow("twice the pixels") << QStringLiteral("HH:mm:ss") << 13 << 2.0 << true << true;
    QTest::newRow("a scale of 1.25") << QStringLiteral("HH:mm:ss") << 13 << 1.25 << true << true;
    // Letters: laid out as any label's, and the digits' places still composed.
    QTest::newRow("AM and PM") << QStringLiteral("h:mm:ss AP") << 97 << 1.0 << false << true;
    QTest::newRow("AM and PM, twice the pixels") << QStringLiteral("hh:mm:ss AP") << 89 << 2.0 << false << true;
    // No digit: nothing to compose.
    QTest::newRow("words") << QStringLiteral("dddd") << 86400 << 1.0 << false << false;
}

// The places taken from the line's shape are those Qt gives each text of it, pixel for pixel.
void TestScreenLabel::laidOutLinesDrawAsLabelsDo()
{
    QFETCH(QString, format);
    QFETCH(int, step);
    QFETCH(qreal, ratio);
    QFETCH(bool, laidOut);
    QFETCH(bool, composed);
    QWidget window;
    ScreenLabel label(&window, QStringLiteral("LabelZeit"));
    OpenLabel plain(&window, QStringLiteral("plain"));
    for (Label *l : {static_cast<Label *>(&label), static_cast<Label *>(&plain)}) {
        l->setFont(tahoma(19, true));
        l->setTextColor(Colors::Yellow);
        l->setBackground(Colors::Teal);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(0, 0, 108, 40);
    }
    const QDateTime start(QDate(2027, 1, 1), QTime(0, 0));
    const int span = format.startsWith(QLatin1Char('d')) ? 86400 * 366 * 2 : 86400;
    int checked = 0;
    QString lastShape;
    for (int s = 0; s < span; s += step) {
        const QString text = start.addSecs(s).toString(format);
        label.setText(text);
        plain.setText(text);
        bool tookShape = false;
        const QImage fast = paintedBy([&](QPainter &p) { tookShape = label.paintLine(p); }, label.size(), ratio);
        QCOMPARE(tookShape, laidOut);
        const QImage usual = paintedBy([&](QPainter &p) { plain.paintOn(p); }, plain.size(), ratio);
        if (fast != usual)
            QFAIL(qPrintable(QStringLiteral("\"%1\" is drawn otherwise than a label draws it").arg(text)));
        // The window's drawing, brought from the last text to this one: the changed places'
        // bands copied in where it can, and only the changed part reported.
        const QImage before = label.drawing();
        const QRect part = label.redraw(usual.size(), ratio, false);
        // Only the first text of a shape (its digits all 0) is painted; the next ones are composed.
        const QString shape = QString(text).replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("0"));
        if (label.composedLast() != (composed && shape == lastShape))
            QFAIL(qPrintable(QStringLiteral("\"%1\" is %2composed").arg(text, label.composedLast() ? QString() : QStringLiteral("not "))));
        lastShape = shape;
        if (label.drawing() != usual)
            QFAIL(qPrintable(QStringLiteral("\"%1\" is drawn otherwise in the window%2")
                                 .arg(text, label.composedLast() ? QStringLiteral(" (composed)") : QString())));
        if (before.size() == usual.size())
            for (int y = 0; y < usual.height(); ++y)
                for (int x = 0; x < usual.width(); ++x)
                    if (!part.contains(x, y) && before.pixel(x, y) != usual.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("\"%1\": (%2, %3) changed outside the part sent").arg(text).arg(x).arg(y)));
        ++checked;
    }
    QVERIFY(checked > 100);
}

QTEST_MAIN(TestScreenLabel)
#include "tst_screen_label.moc"
