// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tracing on the handwriting section's picture, through the pointer events the picture gets.
#include "content/sound_bank.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "media/wave.h"
#include "sections/handwriting/elyazma.h"
#include "sections/handwriting/tracer.h"
#include "tests/support/mouse.h"
#include "tests/support/section_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

enum class Way { Forward, Reversed, Beside };

// A colour is the tracing's green when green clearly leads.
bool isGreen(QColor c) { return c.green() > 120 && c.red() < 110 && c.blue() < 120; }
bool isHint(QColor c) { return c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 90; }

} // namespace

class TracingTest : public QObject, public SectionFixture<TForm_ElYazma> {
    Q_OBJECT

    PictureBox *picture() const { return child<PictureBox>(QStringLiteral("ImageElyazma2")); }
    Tracer *tracer() const { return picture()->findChild<Tracer *>(QStringLiteral("tracer")); }

    // The widget the real pointer would reach at this point of the picture.
    QWidget *under(QPointF at) const
    {
        const QPoint inWindow = picture()->mapTo(m_window, at.toPoint());
        QWidget *w = m_window->childAt(inWindow);
        return w ? w : m_window;
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButton b = Qt::LeftButton)
    {
        QWidget *target = under(at);
        const QPointF local = target->mapFrom(picture(), at.toPoint());
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent e(type, local, target->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : b, held,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // Draws through the points: press at the first, moves, release at the last.
    void draw(const std::vector<QPointF> &points)
    {
        send(QEvent::MouseButtonPress, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points[i]);
        send(QEvent::MouseButtonRelease, points.back());
    }
    std::vector<QPointF> path(int form, int stroke, Way way = Way::Forward) const
    {
        std::vector<QPointF> p = tracer()->strokePoints(form, stroke);
        if (way == Way::Reversed)
            std::reverse(p.begin(), p.end());
        if (way == Way::Beside) // off the line after the start, far outside the band
            for (std::size_t i = 1; i < p.size(); ++i)
                p[i] += QPointF(0, 60);
        return p;
    }
    void traceStroke(int form, int stroke, Way way = Way::Forward) { draw(path(form, stroke, way)); }
    void traceForm(int form)
    {
        for (int s = tracer()->strokesDone(form); s < tracer()->strokeCount(form); ++s)
            traceStroke(form, s);
    }
    QColor pixelAt(QPointF at) const { return QColor(picture()->grab().toImage().pixel(at.toPoint())); }
    // A point in the middle of a stroke, away from where other strokes cross.
    QPointF middle(int form, int stroke) const
    {
        const auto p = tracer()->strokePoints(form, stroke);
        return p[p.size() / 2];
    }
    void clickButton(const char *name) { child<PictureButton>(QString::fromLatin1(name))->click(); }

private slots:
    void init()
    {
        startFixture();
        m_assets->writePicture(QStringLiteral("IMAGE/A.JPG"), QColor(250, 248, 240));
        m_assets->writePicture(QStringLiteral("IMAGE/B.JPG"), QColor(240, 240, 250));
        m_assets->writePicture(QStringLiteral("IMAGE/Qramatika.JPG"), QColor(250, 250, 250));
        openWindow();
        QVERIFY(tracer());
        QCOMPARE(tracer()->strokeCount(0), 2);
        QCOMPARE(tracer()->strokeCount(1), 1);
    }
    void cleanup() { endFixture(); }

    // Both forms, in any order, end in the cheer and then the letter, and stay green.
    void tracesBothFormsInEitherOrder_data()
    {
        QTest::addColumn<QList<int>>("order"); // form of each stroke traced, in turn
        QTest::newRow("capital, then small") << QList<int>{0, 0, 1};
        QTest::newRow("small, then capital") << QList<int>{1, 0, 0};
        QTest::newRow("between the capital's strokes") << QList<int>{0, 1, 0};
    }
    void tracesBothFormsInEitherOrder()
    {
        QFETCH(QList<int>, order);
        QSignalSpy accepted(tracer(), &Tracer::strokeAccepted);
        QSignalSpy clicked(picture(), &PictureBox::clicked);
        for (int i = 0; i < order.size(); ++i) {
            const int form = order[i];
            traceStroke(form, tracer()->strokesDone(form));
            QCOMPARE(accepted.size(), i + 1);
            if (i + 1 < order.size())
                QVERIFY2(m_sound->calls.isEmpty(), qPrintable(m_sound->calls.join(' ')));
        }
        QVERIFY(tracer()->letterDone());
        QCOMPARE(m_sound->calls, QStringList{"cheer"});
        QTRY_COMPARE_WITH_TIMEOUT(m_sound->calls, (QStringList{"cheer", "embedded:1"}), 3000);
        QCOMPARE(clicked.size(), 0); // a stroke is no click on the picture
        for (int form = 0; form < 2; ++form)
            for (int s = 0; s < tracer()->strokeCount(form); ++s)
                QVERIFY2(isGreen(pixelAt(middle(form, s))), qPrintable(pixelAt(middle(form, s)).name()));
    }

    // Whatever does not start a stroke reaches the picture box as if nothing traced.
    void otherPressesReachThePicture_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("click away from the starts") << "away" << int(Qt::LeftButton) << 1;
        QTest::newRow("click on a start, no drag") << "start" << int(Qt::LeftButton) << 1;
        QTest::newRow("right button on a start") << "start" << int(Qt::RightButton) << 0;
        QTest::newRow("the next stroke's start, not yet its turn") << "second" << int(Qt::LeftButton) << 1;
    }
    void otherPressesReachThePicture()
    {
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(int, clicks);
        const QPointF at = where == "away" ? QPointF(860, 300) : where == "start" ? tracer()->strokeStart(0, 0)
                                                                                 : tracer()->strokeStart(0, 1);
        QSignalSpy pressed(picture(), &PictureBox::pressed);
        QSignalSpy clicked(picture(), &PictureBox::clicked);
        QSignalSpy released(picture(), &PictureBox::released);
        QSignalSpy accepted(tracer(), &Tracer::strokeAccepted);
        QSignalSpy missed(tracer(), &Tracer::strokeMissed);
        QStringList order;
        connect(picture(), &PictureBox::pressed, this, [&] { order << "press"; });
        connect(picture(), &PictureBox::clicked, this, [&] { order << "click"; });
        connect(picture(), &PictureBox::released, this, [&] { order << "release"; });
        send(QEvent::MouseButtonPress, at, Qt::MouseButton(button));
        send(QEvent::MouseMove, at + QPointF(2, 1), Qt::MouseButton(button)); // a hand that never keeps still
        send(QEvent::MouseButtonRelease, at + QPointF(2, 1), Qt::MouseButton(button));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(clicked.size(), clicks);
        QCOMPARE(released.size(), 1);
        QCOMPARE(order.first(), QStringLiteral("press"));
        QCOMPARE(order.last(), QStringLiteral("release"));
        QCOMPARE(accepted.size() + missed.size(), 0);
        QVERIFY(m_sound->calls.isEmpty());
    }

    // A miss leaves no mark: the ink fades to the picture; the second miss shows the way.
    void missFadesAndSecondMissGuides()
    {
        QSignalSpy missed(tracer(), &Tracer::strokeMissed);
        const auto beside = path(0, 0, Way::Beside);
        const QPointF inked = beside[beside.size() / 2];
        const QColor paper = pixelAt(inked);
        send(QEvent::MouseButtonPress, beside.front());
        for (std::size_t i = 1; i < beside.size(); ++i)
            send(QEvent::MouseMove, beside[i]);
        QVERIFY2(pixelAt(inked) != paper, "no ink while drawing");
        send(QEvent::MouseButtonRelease, beside.back());
        QCOMPARE(missed.size(), 1);
        QCOMPARE(tracer()->strokesDone(0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pixelAt(inked), paper, 2000);
        QVERIFY(m_sound->calls.isEmpty()); // no buzzer

        // Reversed, from the start: the end is no start, so walk it back from the start's side.
        traceStroke(0, 0, Way::Beside);
        QCOMPARE(missed.size(), 2);
        // The guide runs along the stroke: past its start, the hint colour shows where it goes by.
        // Its dot covers one place for about 60 ms, so the second half of the stroke is looked at
        // in several places, on every pass of the event loop: a look every 50 ms, a grab apiece,
        // missed it on a loaded machine.
        const auto line = tracer()->strokePoints(0, 0);
        std::vector<QPointF> along;
        for (std::size_t k = 4; k <= 7; ++k)
            along.push_back(line[line.size() * k / 8]);
        const auto hinted = [&] {
            const QImage shot = picture()->grab().toImage();
            return std::any_of(along.begin(), along.end(), [&](QPointF at) { return isHint(QColor(shot.pixel(at.toPoint()))); });
        };
        QElapsedTimer looking;
        looking.start();
        bool seen = false;
        while (!seen && looking.elapsed() < 3000) {
            QCoreApplication::processEvents();
            seen = hinted();
        }
        QVERIFY2(seen, "no guide along the stroke");
        QTRY_VERIFY_WITH_TIMEOUT(!tracer()->animating(), 4000);
        QVERIFY(!hinted()); // once along the line, then gone
        traceStroke(0, 0);
        QCOMPARE(tracer()->strokesDone(0), 1);
    }

    // The ink stays until another picture is picked; the grammar chart has nothing to trace.
    void inkStaysUntilAnotherLetter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("traceable");
        QTest::newRow("another letter") << "SpeedButtonB" << true;
        QTest::newRow("the same letter again") << "SpeedButtonA" << true;
        QTest::newRow("the grammar chart") << "SB_Qramatika" << false;
    }
    void inkStaysUntilAnotherLetter()
    {
        QFETCH(QString, button);
        QFETCH(bool, traceable);
        traceStroke(0, 0);
        const QPointF green = middle(0, 0);
        QVERIFY(isGreen(pixelAt(green)));
        // Tracing the other form and missing leave the first stroke's green where it is.
        traceStroke(1, 0, Way::Beside);
        QTest::qWait(700);
        QVERIFY(isGreen(pixelAt(green)));
        m_sound->calls.clear();
        clickButton(button.toLatin1().constData());
        QVERIFY(!isGreen(pixelAt(green)));
        QCOMPARE(tracer()->strokesDone(0), 0);
        QCOMPARE(tracer()->strokeCount(0) > 0, traceable);
    }

    // Picking another letter while the cheer plays: the new letter speaks, the traced one not.
    void anotherLetterDuringTheCheer()
    {
        traceForm(0);
        traceForm(1);
        QCOMPARE(m_sound->calls, QStringList{"cheer"});
        clickButton("SpeedButtonB");
        QTest::qWait(CarriedSound::cheerMs + 300);
        QCOMPARE(m_sound->calls, (QStringList{"cheer", "embedded:2"}));
    }

    // The cheer is carried and over before the letter is spoken after it.
    void cheerIsCarriedAndShort()
    {
        QFile f(CarriedSound::cheer());
        QVERIFY2(f.open(QIODevice::ReadOnly), "no carried cheer");
        const auto wave = parseWave(f.readAll());
        QVERIFY(wave);
        const qint64 ms = wave->format.durationForBytes(qint32(wave->pcm.size())) / 1000;
        QVERIFY2(ms <= CarriedSound::cheerMs && ms > CarriedSound::cheerMs - 100, qPrintable(QString::number(ms)));
    }
};

QTEST_MAIN(TracingTest)
#include "tst_tracing.moc"
