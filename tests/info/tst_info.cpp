// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/info/info.h"
#include "content/maker.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/shape.h"
#include "controls/text_line.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>
#include <QAccessible>
#include <QtTest>

namespace {

// Colours here are packed as 0xBBGGRR, with red in the low byte. This one is 0x333333, so it reads
// the same in either byte order; the link colour below does not.
constexpr int kGrey = 3355443;
// Packed blue first: red 0x99, green 0xCC, blue 0xFF. Read as an ordinary RGB number it would be a
// pale orange.
constexpr int kLinkBlue = 0xFFCC99; // a light blue, readable on the dark blue panel
constexpr int kWhite = 16777215;

// Turns a packed blue-green-red number into Qt's pixel value, taking red from the low byte. 32768
// is 0x008000, so it gives qRgb(0, 128, 0); 255 gives pure red.
QRgb rgbOf(int bgrValue)
{
    return qRgb(bgrValue & 0xFF, (bgrValue >> 8) & 0xFF, (bgrValue >> 16) & 0xFF);
}

// QImage's == also compares the pixel format, so a grab and a loaded picture are brought to the
// same format first. RGB32 carries no transparency, and pixel() then reports full alpha, which
// lets its result be compared with qRgb() values.
QImage rgb32(const QImage &img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// Looks at alpha alone, so a pixel counts as drawn whatever its colour, black included. It stops
// at the first drawn pixel; a null image has no rows and counts as empty.
bool layerIsEmpty(const QImage &layer)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

// Drives the info window with synthetic mouse events and compares its controls and grabbed pixels
// with fixed values. Each test row gets a fresh window, made but not shown; tests that depend on
// visibility, maximising or painting call showActive() first. Tests of the random figures go on to
// takeOverDrawing(), which fixes the seed, and then call Timer1Timer() by hand, one figure a call.
// Errors reported during a row are collected by the fixture and checked in cleanup().
class TstInfo : public QObject, public SectionFixture<TForm_Info> {
    Q_OBJECT

    template <class T>
    T *child(const char *name) const
    {
        // Declaring child() here hides the fixture's own child(), which takes a QString, so the
        // tests can pass plain literals.
        return findChildOrDie<T>(m_window, QString::fromLatin1(name));
    }
    Panel *panel(const char *name) const { return child<Panel>(name); }
    TextLine *heading() const { return child<TextLine>("TextFarbe2"); }
    QTimer *timer() const { return child<QTimer>("Timer1"); }
    QRect panelRect() const { return QRect(m_window->panelPosition(), m_window->mainPanel()->size()); }
    QImage grabWindow() const { return rgb32(m_window->grab().toImage()); }

    // Returns false if the window did not become active before the wait ran out, so callers wrap
    // it in QVERIFY. Activation matters as well as visibility: maximising and the fast timer come
    // with it.
    bool showActive()
    {
        m_window->showSection();
        return QTest::qWaitForWindowActive(m_window);
    }
    // The drawing timer stopped and the generator seeded, so the test draws the figures itself.
    void takeOverDrawing(quint32 seed)
    {
        timer()->stop();
        // The seed source has to be in place before FormActivate(), because activation is what
        // seeds the generator. Set afterwards, it would leave the coming figures on the old seed.
        m_window->setSeedSource([seed] { return seed; });
        m_window->FormActivate();
        QCoreApplication::processEvents();
    }
    // Draws until a figure has landed on the background; false if none did.
    bool drawUntilOneShows()
    {
        // One tick may not be enough: a figure can fall wholly under the panel, where the layer
        // stays empty, or have no size. The limit of 200 ticks turns a window that draws nothing
        // into a failed check instead of an endless loop.
        for (int i = 0; i < 200; ++i) {
            m_window->Timer1Timer();
            if (!m_window->figureLayer().isNull() && !layerIsEmpty(m_window->figureLayer()))
                return true;
        }
        return false;
    }
    // Every background pixel outside the panel has the colour.
    bool backgroundIsPlain(const QImage &img, BgrColor colorBgr) const
    {
        // The panel's area is left out because it has its own colours and controls. Everywhere
        // else the match must be exact, so a single pixel of a figure's outline makes the answer
        // false.
        const QRect panelArea = panelRect();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!panelArea.contains(x, y) && img.pixel(x, y) != colorBgr.toQColor().rgb())
                    return false;
        return true;
    }

private slots:
    void init()
    {
        // The fixture comes first, since the window is built on what it sets up. The window stays
        // hidden here, which lets tests check its state before the first showing.
        startFixture();
        makeWindow();
    }
    void cleanup()
    {
        closeWindow();
        // The reasons are copied after the window is closed, so errors raised while closing count
        // too, and before the fixture is ended. The comparison comes last because a failing
        // QCOMPARE returns at once and would skip endFixture().
        const QStringList reasons = m_errors->reasons;
        endFixture();
        QCOMPARE(reasons, QStringList());
    }

    void squarePressNamesAndPaints_data()
    {
        QTest::addColumn<QString>("square");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("word");
        QTest::addColumn<Qt::MouseButton>("button");
        struct Row {
            const char *square;
            int left, top, color;
            const char *word;
        };
        // The squares form a four by four grid in steps of 33 pixels: 5, 38, 71, 104. Colours are
        // packed blue first, so ShapeNavy's 8388608 is 0x800000, blue 128. ShapeMaroon and
        // ShapeMaron are two different squares: 128 is a dark red, 1125696 is red 64, green 45,
        // blue 17, a brown.
        const Row rows[] = {
            {"ShapeSchwarz", 5, 5, 0, "qara rəng"},           {"ShapeMaroon", 38, 5, 128, "tünd qırmızı"},
            {"ShapeGreen", 71, 5, 32768, "yaşıl rəng"},       {"ShapeOlive", 104, 5, 32896, "zeytun rəngi"},
            {"ShapeNavy", 5, 38, 8388608, "dəniz rəngi"},     {"ShapeFuchsia", 38, 38, 16711935, "çəhrayı rəng"},
            {"ShapeBlue", 71, 38, 16711680, "göy rəng"},      {"ShapeGray", 104, 38, 8421504, "boz rəng"},
            {"ShapeAqua", 5, 71, 16776960, "firuzəyi rəng"},  {"ShapeRed", 38, 71, 255, "qırmızı rəng"},
            {"ShapeOrange", 71, 71, 33023, "narıncı rəng"},   {"ShapeSilver", 104, 71, 12632256, "gümüşü rəng"},
            {"ShapeMaron", 5, 104, 1125696, "qəhvəyi rəng"},  {"ShapeViolet", 38, 104, 16744576, "bənövşəyi rəng"},
            {"ShapeYellow", 71, 104, 65535, "sarı rəng"},     {"ShapeWhite", 104, 104, 16777215, "ağ rəng"},
        };
        static_assert(std::size(rows) == 16);
        // Each square is pressed once with either button, giving 32 rows tagged like
        // "ShapeRed/left". The values must be streamed in the order the columns were added.
        for (const Row &r : rows)
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
                QTest::addRow("%s/%s", r.square, b == Qt::LeftButton ? "left" : "right")
                    << QString::fromLatin1(r.square) << QPoint(r.left, r.top) << r.color << QString::fromUtf8(r.word)
                    << b;
    }
    void squarePressNamesAndPaints()
    {
        QFETCH(QString, square);
        QFETCH(QPoint, at);
        QFETCH(int, color);
        QFETCH(QString, word);
        QFETCH(Qt::MouseButton, button);
        auto *shape = m_window->findChild<Shape *>(square);
        QVERIFY(shape);
        // The geometry on the next line is relative to the parent, so it means something only once
        // the parent is known to be Panel4.
        QCOMPARE(shape->parentWidget(), panel("Panel4"));
        QCOMPARE(shape->geometry(), QRect(at, QSize(30, 30)));
        QVERIFY(shape->hasFill());
        QCOMPARE(shape->fillColor(), color);
        QCOMPARE(shape->penColor(), 0);
        QCOMPARE(shape->cursor().shape(), Qt::PointingHandCursor);
        // A screen reader says the square's colour as the heading writes it.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(shape);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), word);
        QVERIFY(!spoken->text(QAccessible::Description).isEmpty());

        // The change comes with the press; the release adds nothing.
        Mouse::press(shape, button);
        QCOMPARE(heading()->text(), word);
        QCOMPARE(m_window->backgroundColor(), color);
        // The panel that holds the squares and the ornament's panel take the pressed colour along
        // with the window's background.
        QCOMPARE(panel("Panel4")->color(), color);
        QCOMPARE(panel("Panel_Ornament")->color(), color);
        Mouse::release(shape, button);
        QCOMPARE(heading()->text(), word);
        QCOMPARE(m_window->backgroundColor(), color);
        // The heading keeps its own white on red whatever the board shows.
        QCOMPARE(heading()->textColor(), kWhite);
        QCOMPARE(heading()->background(), 255);
        // The two text panels stay out of the colour change. 9195570 is 0x8C5032: red 50, green
        // 80, blue 140, the dark blue on which the link colour has to be readable.
        QCOMPARE(panel("PanelInfo")->color(), 9195570);
        QCOMPARE(panel("PanelVersion")->color(), 9195570);
    }

    void logoRestoresTheLayoutColours_data()
    {
        QTest::addColumn<QStringList>("pressed");
        // With nothing pressed, the click on the logo must leave a fresh window as it is, which
        // ties the layout's own colours to the values the logo sets.
        QTest::newRow("untouched") << QStringList();
        QTest::newRow("red") << QStringList{"ShapeRed"};
        QTest::newRow("white") << QStringList{"ShapeWhite"};
        QTest::newRow("navy then yellow") << QStringList{"ShapeNavy", "ShapeYellow"};
        QTest::newRow("black twice") << QStringList{"ShapeSchwarz", "ShapeSchwarz"};
    }
    void logoRestoresTheLayoutColours()
    {
        QFETCH(QStringList, pressed);
        for (const QString &name : pressed)
            Mouse::press(m_window->findChild<Shape *>(name));
        // One click has to undo any number of presses, the heading's word included. In the rows
        // with two squares it must go back to the layout, not to the square pressed before.
        Mouse::click(child<PictureButton>("SB_Logo"));
        QCOMPARE(m_window->backgroundColor(), kGrey);
        QCOMPARE(panel("Panel4")->color(), 255);
        // 10223615 is 0x9BFFFF: red 255, green 255, blue 155, a light yellow.
        QCOMPARE(panel("Panel_Ornament")->color(), 10223615);
        QCOMPARE(heading()->text(), QStringLiteral("rənglər"));
        QCOMPARE(heading()->textColor(), kWhite);
        QCOMPARE(heading()->background(), 255);
    }

    void keyboardSwitch_data()
    {
        // G: click SB_G, K: click SB_K, p: click both keyboard pictures.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("capitals");
        QTest::newRow("start") << QString() << false;
        QTest::newRow("SB_G") << QStringLiteral("G") << true;
        QTest::newRow("SB_G, SB_K") << QStringLiteral("GK") << false;
        QTest::newRow("SB_G, SB_K, SB_G") << QStringLiteral("GKG") << true;
        QTest::newRow("pictures clicked at start") << QStringLiteral("p") << false;
        QTest::newRow("pictures clicked after SB_G") << QStringLiteral("Gp") << true;
    }
    void keyboardSwitch()
    {
        QFETCH(QString, steps);
        QFETCH(bool, capitals);
        // A child of a hidden window reports isVisible() as false, so the visibility checks below
        // need the window on screen.
        QVERIFY(showActive());
        auto *sbG = child<PictureButton>("SB_G");
        auto *sbK = child<PictureButton>("SB_K");
        auto *capitalKeys = child<PictureBox>("Image_Klaviatura_G");
        auto *smallKeys = child<PictureBox>("Image_Klaviatura_K");
        // The steps run from left to right. "GKG" switches to capitals, back to small letters and
        // to capitals again; a "p" clicks both pictures and must leave the keyboard as it was.
        for (QChar s : steps) {
            if (s == QLatin1Char('G'))
                Mouse::click(sbG);
            else if (s == QLatin1Char('K'))
                Mouse::click(sbK);
            else
                for (PictureBox *keys : {capitalKeys, smallKeys})
                    Mouse::click(keys);
        }
        // Exactly one switch shows: the one that offers the keyboard not shown.
        QCOMPARE(sbG->isVisible(), !capitals);
        QCOMPARE(sbK->isVisible(), capitals);
        QCOMPARE(sbG->geometry(), QRect(47, 582, 96, 96));
        QCOMPARE(sbK->geometry(), QRect(764, 582, 96, 96));
        QVERIFY(smallKeys->isVisible() != capitals);
        // Both keyboard pictures occupy the same box, 10, 10, 496 x 150, so visibility alone does
        // not prove which one the child sees. The panel's pixels in that box are compared with the
        // picture file itself.
        const QImage shown = rgb32(panel("PanelKlaviatura")->grab(QRect(10, 10, 496, 150)).toImage());
        const QImage want = rgb32(QImage(capitals ? QStringLiteral(":/info/Image_Klaviatura_G.gif")
                                                  : QStringLiteral(":/info/Image_Klaviatura_K.gif")));
        QVERIFY(!want.isNull());
        QVERIFY2(shown == want, capitals ? "capital keyboard not the one shown" : "small keyboard not the one shown");
    }

    void linkColours_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("other");
        QTest::newRow("mail") << QStringLiteral("LabelEmail") << QStringLiteral("LabelDalvoEU");
        QTest::newRow("web") << QStringLiteral("LabelDalvoEU") << QStringLiteral("LabelEmail");
    }
    // Moves the pointer onto one link, within it and off again, checking the other link at each
    // change so that a highlight shared by both would be noticed.
    void linkColours()
    {
        QFETCH(QString, link);
        QFETCH(QString, other);
        auto *l = m_window->findChild<Label *>(link);
        auto *o = m_window->findChild<Label *>(other);
        QVERIFY(l && o);
        QCOMPARE(l->textColor(), kLinkBlue);
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        Mouse::move(l);
        QCOMPARE(l->textColor(), kWhite);
        QCOMPARE(o->textColor(), kLinkBlue);
        // A second move inside the same label must not switch the highlight off; only leaving does
        // that.
        Mouse::move(l, QPoint(1, 1));
        QCOMPARE(l->textColor(), kWhite);
        Mouse::leave(l);
        QCOMPARE(l->textColor(), kLinkBlue);
        QCOMPARE(o->textColor(), kLinkBlue);
        // Hovering alone must not open anything.
        QVERIFY(m_opener->targets.empty());
    }

    void linksOpenTheirTargets_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("web") << QStringLiteral("LabelDalvoEU") << QStringLiteral("www.qarvel.example")
                             << QByteArray("https://www.qarvel.example");
        // The expected bytes are the percent-encoded form: %C3%B6 is the UTF-8 encoding of ö, %20
        // a blank and %0D%0A a line break.
        QTest::newRow("mail") << QStringLiteral("LabelEmail") << QStringLiteral("info@qarvel.example")
                              << QByteArray("mailto:info@qarvel.example?subject=Sizin%20m%C3%B6vzunuz"
                                            "&Body=Your%20Message%20Text%20%0D%0ASizin%20movzunuz");
    }
    void linksOpenTheirTargets()
    {
        QFETCH(QString, link);
        QFETCH(QString, caption);
        QFETCH(QByteArray, encoded);
        auto *l = m_window->findChild<Label *>(link);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        // Sized to its caption, so a click beside the text opens nothing.
        QVERIFY(l->width() >= QFontMetrics(l->font()).horizontalAdvance(caption));
        // The four spare pixels allow for rounding and a small margin; a label left at a wide
        // layout size would fail here.
        QVERIFY(l->width() <= QFontMetrics(l->font()).horizontalAdvance(caption) + 4);
        // The right click comes first and must leave the list empty. The single entry found after
        // the left click can then have come from the left click alone.
        Mouse::click(l, Qt::RightButton);
        QVERIFY(m_opener->targets.empty());
        Mouse::click(l);
        QCOMPARE(m_opener->targets.size(), std::size_t(1));
        QCOMPARE(m_opener->targets.front().toEncoded(), encoded);
    }

    void mailTargetDecodesToSubjectAndBody()
    {
        Mouse::click(child<Label>("LabelEmail"));
        QCOMPARE(m_opener->targets.size(), std::size_t(1));
        const QUrl target = m_opener->targets.front();
        QCOMPARE(target.scheme(), QStringLiteral("mailto"));
        // A mailto URL has no host; the address is its path.
        QCOMPARE(target.path(), QString::fromLatin1(Maker::mail));
        const QUrlQuery query(target);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Sizin mövzunuz"));
        // Query names are matched with their case, so "Body" must be asked for with its capital B.
        // FullyDecoded turns %0D%0A back into the real line break; the blank before it belongs to
        // the text.
        QCOMPARE(query.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded),
                 QStringLiteral("Your Message Text \r\nSizin movzunuz"));
        // What the desktop is handed holds no raw blank or line break.
        const QByteArray handed = target.toEncoded();
        QVERIFY(!handed.contains(' ') && !handed.contains('\r') && !handed.contains('\n'));
    }

    void activationMaximisesAndSpeedsUpTheTimer_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("first showing") << QString();
        QTest::newRow("restored, another window active, back") << QStringLiteral("restore-other");
        QTest::newRow("restored, hidden, shown again from another window") << QStringLiteral("restore-hide");
        QTest::newRow("restored, another program had the focus, back") << QStringLiteral("restore-program");
    }
    // Follows the window from creation to its first showing, then, unless the row is "first
    // showing", restores it to normal size and brings it back by the row's route. A real return
    // from another window of the program must maximise it again; a mere change of focus between
    // programs must not.
    void activationMaximisesAndSpeedsUpTheTimer()
    {
        QFETCH(QString, before);
        // From creation the timer is set slowly, and waits for the window to be shown.
        QVERIFY(!timer()->isActive());
        QCOMPARE(timer()->interval(), int(TForm_Info::LayoutInterval));
        QVERIFY(showActive());
        // The window system may apply the maximised state a little after the window becomes
        // active, so the check is retried instead of made once.
        QTRY_VERIFY(m_window->isMaximized());
        QCOMPARE(timer()->interval(), int(TForm_Info::ActiveInterval));
        QVERIFY(timer()->isActive());
        QWidget other;
        if (!before.isEmpty()) {
            m_window->showNormal();
            QTRY_VERIFY(!m_window->isMaximized());
            if (before == QStringLiteral("restore-program")) {
                // Focus to a window of another program and back is no new activation: the
                // window keeps the size the child gave it.
                emit qApp->focusWindowChanged(nullptr);
                // Qt reports a null focus window when none of the program's windows has the focus.
                // Emitting the signal by hand plays the trip to another program and back without
                // needing one.
                emit qApp->focusWindowChanged(m_window->windowHandle());
                // Gives a wrongly triggered maximise time to take effect. Checked at once, the
                // next line could pass before it happened.
                QTest::qWait(50);
                QVERIFY(!m_window->isMaximized());
                // This row ends with the window still at normal size, so the full-screen checks at
                // the end do not apply to it.
                return;
            }
            // The child goes to the launcher, then comes back.
            if (before == QStringLiteral("restore-hide")) {
                m_window->closeSection();
                QVERIFY(!timer()->isActive());
            }
            // Another window of the same program must become active first; otherwise showing the
            // section again would bring no change of activation to test.
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!m_window->isMaximized());
            QVERIFY(showActive());
            QTRY_VERIFY(m_window->isMaximized());
        }
        const QSize screen = m_window->screen()->availableGeometry().size();
        // The frame is measured, not the client area, since a maximised window's borders and title
        // bar take their share of the available screen.
        QTRY_COMPARE(m_window->frameGeometry().size(), screen);
        QCOMPARE(timer()->interval(), int(TForm_Info::ActiveInterval));
        QVERIFY(timer()->isActive());
    }

    void randomDrawsInOrder_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << quint32(1);
        QTest::newRow("seed 20260101") << quint32(20260101);
        QTest::newRow("seed max") << quint32(0xFFFFFFFFu);
    }
    // Runs a second generator with the same seed beside the window's own and draws from it in the
    // expected order: x, y, pen colour, pen width, width, height. One draw added, dropped or
    // swapped in Timer1Timer() puts the two out of step, and the tag names the tick where it first
    // shows.
    void randomDrawsInOrder()
    {
        QFETCH(quint32, seed);
        timer()->stop();
        m_window->setSeedSource([seed] { return seed; });
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Each activation seeds afresh, so the same figures come again.
        for (int activation = 0; activation < 2; ++activation) {
            m_window->FormActivate();
            QRandomGenerator reference(seed);
            for (int tick = 0; tick < 5; ++tick) {
                m_window->Timer1Timer();
                const TForm_Info::Figure f = m_window->lastFigure();
                // bounded(n) gives 0 to n - 1. On the 1920 x 1080 screen that main() sets up, x
                // runs from 0 to 1909 and y from 0 to 1069, so a figure's corner lies on the
                // screen though the rest of it may not.
                const int x = reference.bounded(screen.width() - 10);
                const int y = reference.bounded(screen.height() - 10);
                const int pen = reference.bounded(65535);
                const int width = reference.bounded(8);
                const int w = reference.bounded(400);
                const int h = reference.bounded(400);
                const QString where = QStringLiteral("activation %1 tick %2").arg(activation).arg(tick);
                QVERIFY2(f.x == x && f.y == y, qPrintable(where));
                QVERIFY2(f.penColor == BgrColor(pen) && f.penWidth == width, qPrintable(where));
                QVERIFY2(f.width == w && f.height == h, qPrintable(where));
                // The largest pen value is 65534, or 0x00FFFE, so only the red and green bytes can
                // be filled.
                QVERIFY(f.penColor.value() >> 16 == 0); // no blue
            }
        }
    }

    void figuresShowOnlyOutsideThePanel()
    {
        QVERIFY(showActive());
        QTRY_VERIFY(m_window->isMaximized());
        takeOverDrawing(4711);
        // Taken before the first figure of the seeded run; the panel is compared with it, pixel by
        // pixel, at the end.
        const QImage clean = grabWindow();
        const QRect panelArea = panelRect();
        // Without a strip of background around the panel there would be nowhere for a figure to
        // show.
        QVERIFY2(panelArea.left() > 0 && panelArea.top() > 0, "the maximised window shows no background");
        int outside = 0;
        for (int tick = 0; tick < 60; ++tick) {
            m_window->Timer1Timer();
            const TForm_Info::Figure f = m_window->lastFigure();
            // The pen is up to 7 pixels wide, so in a very small figure the outline could cover
            // the centre. From 20 pixels on, the centre lies at least 10 from the edge and shows
            // the filling.
            if (f.width < 20 || f.height < 20)
                continue;
            const QPoint centre(f.x + f.width / 2, f.y + f.height / 2);
            // A corner at x 1909 with a width of 399 puts the centre at 2108, beyond a 1920 pixel
            // window, where there is no pixel to read.
            if (!clean.rect().contains(centre))
                continue;
            const QImage now = grabWindow();
            if (panelArea.contains(centre)) {
                QCOMPARE(now.pixel(centre), clean.pixel(centre));
            } else {
                // The newest figure lies on top: white inside its outline.
                QCOMPARE(now.pixel(centre), qRgb(255, 255, 255));
                ++outside;
            }
        }
        // If every centre fell under the panel, the loop would have checked nothing on the
        // background; the count guards against passing that way.
        QVERIFY2(outside > 0, "no figure landed on the background");
        const QImage now = grabWindow();
        QVERIFY2(now.copy(panelArea) == clean.copy(panelArea), "a figure shows over the panel");
        // Nothing is kept under the panel either, for when it moves.
        QVERIFY(layerIsEmpty(m_window->figureLayer().copy(m_window->mainPanel()->geometry())));
    }

    void figuresWhileHiddenNeverShow()
    {
        timer()->stop();
        // A tick before the first showing must leave nothing behind to appear once the window
        // opens.
        m_window->Timer1Timer();
        QVERIFY(m_window->figureLayer().isNull() || layerIsEmpty(m_window->figureLayer()));
        QVERIFY(showActive());
        QTRY_VERIFY(m_window->isMaximized());
        takeOverDrawing(99);
        // Makes sure there is a figure to discard, so that the empty layer after closing proves
        // something.
        QVERIFY(drawUntilOneShows());
        m_window->closeSection();
        // Hidden: no ticks, and the layer's memory and the window's screen buffer are given back.
        QVERIFY(!timer()->isActive());
        QVERIFY(m_window->figureLayer().isNull());
        QCOMPARE(m_window->backingStore()->size(), QSize(1, 1));
        // Ticks once more while hidden, after the layer was given back; the figure must not turn
        // up at the next showing.
        m_window->Timer1Timer();
        QVERIFY(showActive());
        QCoreApplication::processEvents();
        QVERIFY(m_window->figureLayer().isNull() || layerIsEmpty(m_window->figureLayer()));
        QVERIFY(backgroundIsPlain(grabWindow(), BgrColor(kGrey)));
    }

    // Figures are wiped when the background really changes, in colour or in size. Pressing the
    // square whose colour is already shown, or the logo at the layout colours, changes nothing and
    // must leave them standing.
    void repaintingTheBackgroundWipesFigures_data()
    {
        QTest::addColumn<QStringList>("before");   // squares pressed before drawing
        QTest::addColumn<QString>("action");       // a square, "SB_Logo" or "resize"
        QTest::addColumn<bool>("wiped");
        QTest::addColumn<int>("color");            // the background afterwards
        QTest::newRow("red square") << QStringList() << QStringLiteral("ShapeRed") << true << 255;
        QTest::newRow("white square") << QStringList() << QStringLiteral("ShapeWhite") << true << kWhite;
        QTest::newRow("logo after a colour") << QStringList{"ShapeNavy"} << QStringLiteral("SB_Logo") << true << kGrey;
        QTest::newRow("resize") << QStringList() << QStringLiteral("resize") << true << kGrey;
        QTest::newRow("same square again") << QStringList{"ShapeRed"} << QStringLiteral("ShapeRed") << false << 255;
        QTest::newRow("logo at the layout colours") << QStringList() << QStringLiteral("SB_Logo") << false << kGrey;
    }
    void repaintingTheBackgroundWipesFigures()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(bool, wiped);
        QFETCH(int, color);
        QVERIFY(showActive());
        QTRY_VERIFY(m_window->isMaximized());
        takeOverDrawing(321);
        // These presses come before any drawing, so the wipe they may cause cannot be mistaken for
        // the effect of the action under test.
        for (const QString &name : before)
            Mouse::press(m_window->findChild<Shape *>(name));
        QVERIFY(drawUntilOneShows());
        QVERIFY(!backgroundIsPlain(grabWindow(), m_window->backgroundColor()));

        if (action == QStringLiteral("SB_Logo")) {
            Mouse::click(child<PictureButton>("SB_Logo"));
        } else if (action == QStringLiteral("resize")) {
            m_window->showNormal();
            // The new size is set only once the window has left the maximised state, since a size
            // asked for while still maximised may not be kept.
            QTRY_VERIFY(!m_window->isMaximized());
            m_window->resize(1300, 1000);
            QTRY_COMPARE(m_window->size(), QSize(1300, 1000));
        } else {
            Mouse::press(m_window->findChild<Shape *>(action));
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_window->backgroundColor(), color);
        const QImage now = grabWindow();
        // Works both ways: a wiped background must be plain, and one not wiped must still show the
        // figures drawn above.
        QCOMPARE(backgroundIsPlain(now, BgrColor(color)), wiped);
        if (!wiped)
            return;
        // New figures pile up on the new background.
        QVERIFY(drawUntilOneShows());
        // On the white background the white filling cannot be seen, so the outline has to break
        // the plainness. Pen colours have no blue and so are never white.
        QVERIFY(!backgroundIsPlain(grabWindow(), BgrColor(color)));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Image_Flaminqo") << "Image_Flaminqo" << QStringLiteral("flaminqo (Qızılqaz)");
        QTest::newRow("SB_G") << "SB_G" << QStringLiteral("böyük əlifba");
        QTest::newRow("SB_K") << "SB_K" << QStringLiteral("kiçik əlifba");
        QTest::newRow("PanelKlaviatura") << "PanelKlaviatura" << QStringLiteral("klaviatura");
        QTest::newRow("Image3") << "Image3" << QStringLiteral("pulsuz proqram / freeware");
        QTest::newRow("Image1") << "Image1"
                                << QStringLiteral("Proqram hərfləri öyrənmək istəyən kiçikyaşlı uşaqlar üçün nəzərdə tutulub.");
        QTest::newRow("SB_Logo") << "SB_Logo" << QStringLiteral("ilkin rəng");
        QTest::newRow("Image_Ornament") << "Image_Ornament" << QString::fromLatin1(Maker::secondWeb);
        // An empty hint is expected here: the squares and the links show no tooltip.
        QTest::newRow("ShapeRed") << "ShapeRed" << QString();
        QTest::newRow("LabelEmail") << "LabelEmail" << QString();
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto *w = m_window->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), hint);
    }

    void picturesAreCarriedAtTheirSizes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QSize>("picture");
        // Boxes are given relative to the parent named in the row. The flamingo's picture is 240
        // high and its box 220, the one row where the two sizes differ.
        QTest::newRow("flamingo") << "Image_Flaminqo" << "PanelInfo" << QRect(408, 301, 161, 220) << QSize(161, 240);
        QTest::newRow("capitals") << "Image_Klaviatura_G" << "PanelKlaviatura" << QRect(10, 10, 496, 150) << QSize(496, 150);
        QTest::newRow("small letters") << "Image_Klaviatura_K" << "PanelKlaviatura" << QRect(10, 10, 496, 150) << QSize(496, 150);
        QTest::newRow("badge") << "Image3" << "PanelVersion" << QRect(70, 180, 226, 88) << QSize(226, 88);
        QTest::newRow("children") << "Image1" << "PanelVersion" << QRect(10, 336, 346, 153) << QSize(346, 153);
        QTest::newRow("ornament") << "Image_Ornament" << "Panel_Ornament" << QRect(1, 1, 281, 497) << QSize(281, 497);
    }
    void picturesAreCarriedAtTheirSizes()
    {
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, box);
        QFETCH(QSize, picture);
        auto *b = m_window->findChild<PictureBox *>(control);
        QVERIFY(b);
        QCOMPARE(b->parentWidget()->objectName(), parent);
        QCOMPARE(b->geometry(), box);
        QCOMPARE(b->picture().size(), picture);
        // Only the flamingo is stretched, into a box shorter than its picture.
        QCOMPARE(b->stretch(), control == QStringLiteral("Image_Flaminqo"));
        // A stretched picture fills its box, 161 x 220 for the flamingo; the others are drawn from
        // the top left corner at their own size.
        QCOMPARE(b->pictureRect(), b->stretch() ? b->rect() : QRect(QPoint(0, 0), picture));
    }

    // Changes the panel's colour, finds a fully transparent pixel of the ornament and checks that
    // the new colour is seen at that place in the grabbed panel.
    void ornamentLetsThePanelColourThrough()
    {
        QVERIFY(showActive());
        Mouse::press(child<Shape>("ShapeGreen"));
        const QImage ornament = child<PictureBox>("Image_Ornament")->picture();
        // A transparent spot of the picture, away from the panel's bevel, shows the panel's new colour.
        QPoint spot(-1, -1);
        for (int y = 8; y < ornament.height() && spot.x() < 0; ++y)
            for (int x = 8; x < ornament.width(); ++x)
                if (qAlpha(ornament.pixel(x, y)) == 0) {
                    spot = QPoint(x, y);
                    // This leaves the inner loop alone. The outer one ends because spot.x() is no
                    // longer negative, so the first transparent pixel found is kept.
                    break;
                }
        QVERIFY2(spot.x() >= 0, "the ornament has no transparent part");
        const QImage shown = rgb32(panel("Panel_Ornament")->grab().toImage());
        // The picture box sits at 1, 1 inside the panel, so the picture's pixel 8, 8 is the
        // panel's pixel 9, 9.
        QCOMPARE(shown.pixel(spot + QPoint(1, 1)), rgbOf(32768));
    }

    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The words come from the program's own colour table, so a colour added there is measured
        // without a change here.
        for (const ColorBoard::ColorRow &row : ColorBoard::kRows)
            QTest::addRow("TextFarbe2 %s", row.name) << QStringLiteral("TextFarbe2") << QString::fromUtf8(row.word);
        QTest::newRow("TextFarbe2 heading") << QStringLiteral("TextFarbe2") << QStringLiteral("rənglər");
        QTest::newRow("Label3") << QStringLiteral("Label3") << QStringLiteral("pulsuz");
        QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("pulsuz");
        QTest::newRow("LabelVersion") << QStringLiteral("LabelVersion") << QStringLiteral("Version 2.0");
    }
    void textsFitTheirBoxes()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto *w = m_window->findChild<QWidget *>(control);
        QVERIFY(w);
        // The ink of the centred text stays inside the box, so no letter is cut.
        const QFontMetrics m(w->font());
        // Measures the drawn shape of the letters, not the advance width, which includes the blank
        // space at either side and could fail a text that is not cut.
        const int ink = m.tightBoundingRect(text).width();
        QVERIFY2(ink <= w->width(), qPrintable(QStringLiteral("%1 needs %2 of %3").arg(text).arg(ink).arg(w->width())));
        QVERIFY(m.height() <= w->height() + 2);
    }
};

// A desktop-sized screen, so the maximised window shows its background around the panel.
int main(int argc, char **argv)
{
    // Declared before the application so that it outlives it: QTemporaryFile deletes the file when
    // it is destroyed.
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/tst_info-XXXXXX.json"));
    if (config.open()) {
        config.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // Qt reads the file by its name, through a handle of its own, so the buffered text has to
        // reach the disk first.
        config.flush();
        // The platform is chosen while QApplication is being constructed, so the variable must be
        // set before that. If the file could not be opened, the platform stays as the environment
        // has it.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    // Text width in pixels depends on the resolution assumed for fonts; fixing it at 96 dpi keeps
    // the text-fit checks from varying with the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_info.moc"
