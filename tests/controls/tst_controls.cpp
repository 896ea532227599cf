// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/guard.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/shape.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"
#include "content/colors.h"

#include <QApplication>
#include <QtTest>
#include <functional>

// Every control the sections use, behind one factory, so the order rules are checked on each.
struct Probe {
    QWidget *widget = nullptr;
    QStringList log;
};

static void watchMouseControl(MouseControl *c, QStringList &log)
{
    QObject::connect(c, &MouseControl::pressed, [&log](Qt::MouseButton b) { log << QStringLiteral("press%1").arg(int(b)); });
    QObject::connect(c, &MouseControl::clicked, [&log] { log << QStringLiteral("click"); });
    QObject::connect(c, &MouseControl::released, [&log](Qt::MouseButton b) { log << QStringLiteral("release%1").arg(int(b)); });
}

class TstControls : public QObject {
    Q_OBJECT

    QWidget *make(const QString &kind, QWidget *parent, QStringList &log)
    {
        if (kind == QLatin1String("button")) {
            auto *b = new PictureButton(parent, QStringLiteral("b"));
            connect(b, &PictureButton::mouseDown, [&log](Qt::MouseButton btn) { log << QStringLiteral("press%1").arg(int(btn)); });
            connect(b, &PictureButton::mouseUp, [&log](Qt::MouseButton btn) { log << QStringLiteral("release%1").arg(int(btn)); });
            connect(b, &PictureButton::clicked, [&log] { log << QStringLiteral("click"); });
            return b;
        }
        MouseControl *c = nullptr;
        if (kind == QLatin1String("label"))
            c = new Label(parent, QStringLiteral("l"), QStringLiteral("A a"));
        else if (kind == QLatin1String("picture"))
            c = new PictureBox(parent, QStringLiteral("p"));
        else if (kind == QLatin1String("panel"))
            c = new Panel(parent, QStringLiteral("pn"));
        else
            c = new Shape(parent, QStringLiteral("s"));
        watchMouseControl(c, log);
        return c;
    }

private slots:
    void mouseOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<QStringList>("expected");
        const int L = int(Qt::LeftButton), R = int(Qt::RightButton);
        const QString pl = QStringLiteral("press%1").arg(L), rl = QStringLiteral("release%1").arg(L);
        const QString pr = QStringLiteral("press%1").arg(R), rr = QStringLiteral("release%1").arg(R);
        for (const char *k : {"label", "picture", "panel", "shape"}) {
            QTest::addRow("%s left", k) << QString::fromLatin1(k) << L << true << QStringList{pl, QStringLiteral("click"), rl};
            QTest::addRow("%s left dragged off", k) << QString::fromLatin1(k) << L << false << QStringList{pl, rl};
            QTest::addRow("%s right", k) << QString::fromLatin1(k) << R << true << QStringList{pr, rr};
        }
        QTest::addRow("button left") << QStringLiteral("button") << L << true << QStringList{pl, rl, QStringLiteral("click")};
        QTest::addRow("button left dragged off") << QStringLiteral("button") << L << false << QStringList{pl, rl};
        QTest::addRow("button right") << QStringLiteral("button") << R << true << QStringList{pr, rr};
    }

    void mouseOrder()
    {
        QFETCH(QString, kind);
        QFETCH(int, button);
        QFETCH(bool, releaseInside);
        QFETCH(QStringList, expected);
        QWidget parent;
        parent.resize(200, 200);
        QStringList log;
        QWidget *w = make(kind, &parent, log);
        w->setGeometry(10, 10, 50, 40);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // A press the control does not take would reach the parent panel: it must be taken.
        bool parentGotPress = false;
        struct Spy : QObject {
            bool *flag;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress)
                    *flag = true;
                return false;
            }
        } spy;
        spy.flag = &parentGotPress;
        parent.installEventFilter(&spy);

        const auto b = Qt::MouseButton(button);
        // Through the real pointer path, so the grab keeps a release outside on the control.
        QTest::mousePress(w, b, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, b, Qt::NoModifier, releaseInside ? w->rect().center() : QPoint(w->width() + 30, 5));
        QCOMPARE(log, expected);
        QVERIFY2(!parentGotPress, "the press went on to the parent");
    }

    void aFailingHandlerIsReportedOnceAndTheProgramGoesOn()
    {
        RecordingErrors errors;
        AppTitle::set(QStringLiteral("QARVEL title"));
        QWidget parent;
        auto *label = new Label(&parent, QStringLiteral("l"));
        label->resize(40, 40);
        QStringList steps;
        connect(label, &Label::clicked, &parent, guard([&] {
                    steps << QStringLiteral("before");
                    throw HandlerFailure(QStringLiteral("Cannot open file \"IMAGE\\X.JPG\""));
                    steps << QStringLiteral("after");
                }));
        connect(label, &Label::released, &parent, guard([&] { steps << QStringLiteral("release handler"); }));
        Mouse::click(label);
        QCOMPARE(errors.reasons, QStringList{QStringLiteral("Cannot open file \"IMAGE\\X.JPG\"")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("QARVEL title")});
        // The steps before the failure stand, the rest of that handler is skipped, later handlers run.
        QCOMPARE(steps, (QStringList{QStringLiteral("before"), QStringLiteral("release handler")}));
        Mouse::click(label);
        QCOMPARE(errors.reasons.size(), 2);
    }

    void pictureBoxPlacement_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("expected");
        // a 200 x 100 picture
        QTest::newRow("own size, top-left, cut at the bottom") << false << false << false << QSize(70, 40) << QRect(0, 0, 200, 100);
        QTest::newRow("stretched") << true << false << false << QSize(447, 315) << QRect(0, 0, 447, 315);
        QTest::newRow("proportional centred, wide box") << false << true << true << QSize(400, 100) << QRect(100, 0, 200, 100);
        QTest::newRow("proportional centred, enlarged") << true << true << true << QSize(447, 313) << QRect(0, 45, 447, 223);
        QTest::newRow("unscaled centred") << false << false << true << QSize(64, 64) << QRect(-68, -18, 200, 100);
    }

    void pictureBoxPlacement()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QSize, box);
        QFETCH(QRect, expected);
        PictureBox p(nullptr, QStringLiteral("p"));
        p.resize(box);
        p.setStretch(stretch);
        p.setProportional(proportional);
        p.setCenter(center);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::red);
        p.setPicture(img);
        QCOMPARE(p.pictureRect(), expected);
    }

    // A chosen button must be told from the others at a glance: its face filled, its caption
    // readable on the fill, a picture button framed. Pixels are counted on the real drawing.
    void downLook_data()
    {
        QTest::addColumn<int>("kind"); // 0 centred caption, 1 left caption, 2 picture
        QTest::addColumn<bool>("withLook");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("captionColor"); // expected caption colour, -1 for a picture
        QTest::addColumn<double>("minFill");   // share of the face in the fill colour, at least
        QTest::addColumn<double>("maxFill");   // and at most
        constexpr int kCaption = 9195570;
        constexpr int kWhite = 16777215;
        QTest::newRow("centred, chosen") << 0 << true << true << kWhite << 0.5 << 1.0;
        QTest::newRow("centred, not chosen") << 0 << true << false << kCaption << 0.0 << 0.0;
        QTest::newRow("left, chosen") << 1 << true << true << kWhite << 0.5 << 1.0;
        QTest::newRow("left, not chosen") << 1 << true << false << kCaption << 0.0 << 0.0;
        QTest::newRow("picture, chosen, framed not covered") << 2 << true << true << -1 << 0.1 << 0.5;
        QTest::newRow("picture, not chosen") << 2 << true << false << -1 << 0.0 << 0.0;
        QTest::newRow("chosen without a down look") << 0 << false << true << kCaption << 0.0 << 0.0;
    }
    void downLook()
    {
        QFETCH(int, kind);
        QFETCH(bool, withLook);
        QFETCH(bool, checked);
        QFETCH(int, captionColor);
        QFETCH(double, minFill);
        QFETCH(double, maxFill);
        const QColor fill(62, 102, 171);
        PictureButton b(nullptr, QStringLiteral("b"));
        b.setCheckable(true);
        if (kind == 2) {
            QImage glyph(92, 50, QImage::Format_RGB32);
            glyph.fill(QColor(0, 200, 0));
            b.setGlyph(glyph);
            b.resize(92, 50);
        } else {
            b.setCaption(QStringLiteral("WWW"), QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold), Colors::DarkBlue,
                         kind == 1 ? Qt::AlignLeft : Qt::AlignCenter);
            b.resize(60, 40);
        }
        if (withLook)
            b.setDownLook(Colors::MidBlue, kind == 2 ? std::nullopt : std::optional<BgrColor>(Colors::White));
        b.setChecked(checked);
        QCOMPARE(b.showsDownLook(), withLook && checked);
        const QImage shot = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int filled = 0;
        int caption = 0;
        const QColor expectedCaption = captionColor < 0 ? QColor() : bgr(BgrColor(quint32(captionColor)));
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                filled += c == fill;
                caption += expectedCaption.isValid() && c == expectedCaption;
            }
        const double share = double(filled) / (shot.width() * shot.height());
        QVERIFY2(share >= minFill && share <= maxFill, qPrintable(QStringLiteral("fill share %1").arg(share)));
        if (expectedCaption.isValid())
            QVERIFY2(caption > 20, qPrintable(QStringLiteral("%1 caption pixels").arg(caption)));
        if (kind == 2) // the picture still shows in the middle
            QCOMPARE(QColor(shot.pixel(46, 25)), QColor(0, 200, 0));
    }

    // A face is drawn at its own size, centred: a picture with one-pixel detail comes out pixel
    // for pixel, not resampled into the style's margins; one larger than its button shows its middle.
    void faceDrawnAtItsOwnSize_data()
    {
        QTest::addColumn<QSize>("button");
        QTest::newRow("face as large as its button") << QSize(96, 96);
        QTest::newRow("face inside a larger button") << QSize(100, 100);
        QTest::newRow("a wide face on a taller button") << QSize(92, 68);
        QTest::newRow("a face larger than its button") << QSize(64, 64);
    }
    void faceDrawnAtItsOwnSize()
    {
        QFETCH(QSize, button);
        const QSize faceSize = button.width() == 92 ? QSize(92, 50) : QSize(96, 96);
        QImage face(faceSize, QImage::Format_RGB32);
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                face.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 40) : qRgb(255, 255, 255));
        PictureButton b(nullptr, QStringLiteral("b"));
        b.setFlat(true);
        b.setGlyph(face);
        b.resize(button);
        const QImage shot = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at((button.width() - faceSize.width()) / 2, (button.height() - faceSize.height()) / 2);
        const QRect shown = QRect(at, faceSize) & b.rect();
        QCOMPARE(shot.copy(shown), face.copy(shown.translated(-at)));
    }

    // The edges are drawn on the panel's own last pixel column and row, where QRect's right()
    // and bottom() already lie; a sunken border is dark at the top left and light at the bottom
    // right.
    void panelEdgesReachTheLastPixel_data()
    {
        QTest::addColumn<bool>("sunken");
        QTest::newRow("framed edge") << false;
        QTest::newRow("sunken border") << true;
    }
    void panelEdgesReachTheLastPixel()
    {
        QFETCH(bool, sunken);
        QWidget parent;
        auto *panel = new Panel(&parent, QStringLiteral("p"), BgrColor{0xFF0000}); // pure blue fill
        panel->setGeometry(0, 0, 40, 30);
        panel->setFramedEdge(Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
        if (sunken)
            panel->setSunkenBorder();
        const QImage img = panel->grab().toImage();
        const QColor fill(0, 0, 255);
        for (QPoint p : {QPoint(39, 15), QPoint(20, 29), QPoint(0, 15), QPoint(20, 0)})
            QVERIFY2(img.pixelColor(p) != fill, qPrintable(QStringLiteral("no edge at %1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(img.pixelColor(20, 15), fill);
        if (sunken) {
            QCOMPARE(img.pixelColor(0, 15), QColor(128, 128, 128));
            QCOMPARE(img.pixelColor(39, 15), QColor(255, 255, 255));
            QCOMPARE(img.pixelColor(1, 15), QColor(64, 64, 64));
            QCOMPARE(img.pixelColor(38, 15), QColor(212, 208, 200));
        }
    }
};

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
