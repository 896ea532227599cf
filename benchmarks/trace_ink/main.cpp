// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame time of inking: a recorded child-like trace of A and a (child_a.txt) is replayed on
// the handwriting section's picture, and each pointer move is timed from the event to the end of
// the repaint it asked for; each release is timed through its judgement.
// Run it from the program folder (build/Qarvel20), or give that folder as the first argument.
//   bench_trace_ink --record FILE   writes a new recording (the child-like hand of the tests:
//                                   sampled at 125 Hz, speed from a crawl to a dash with stops,
//                                   a sway and a tremble across the line)
#include "common.h"
#include "controls/guard.h"
#include "controls/picture_box.h"
#include "sections/handwriting/elyazma.h"
#include "sections/handwriting/trace_judge.h"
#include "sections/handwriting/tracer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtMath>

namespace {

// Counts the paints of the layer, so the figures are known to include them.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

struct Event {
    QEvent::Type type;
    QPointF at;
};

int record(const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream ts(&out);
    // The licence lines of the recording, split so they are not taken for this file's own.
    ts << "# SPDX" "-FileCopyrightText: 2026 Qarvel <info@qarvel.example>\n#\n"
          "# SPDX" "-License-Identifier: GPL-3.0-or-later\n#\n"
          "# A child-like trace of A and a on the handwriting picture, in picture pixels, 125 Hz.\n";
    QRandomGenerator rng(2026);
    const auto uniform = [&](qreal lo, qreal hi) { return lo + (hi - lo) * rng.generateDouble(); };
    for (const Trace::Form &form : Trace::pictureForms(QStringLiteral("A"), QStringLiteral("a"))) {
        for (const Trace::ModelLine &line : form.strokes) {
            const qreal L = line.length();
            const qreal sway = uniform(60, 110), phase = uniform(0, 2 * M_PI);
            const auto normal = [&](qreal s) { const QPointF h = line.heading(s); return QPointF(-h.y(), h.x()); };
            QPointF p = line.start() + QPointF(uniform(-5, 5), uniform(-5, 5));
            ts << "press " << p.x() << ' ' << p.y() << '\n';
            qreal s = 0, speed = uniform(80, 250);
            while (s < L) {
                speed = std::clamp(speed + uniform(-60, 60), 40.0, 600.0);
                s = std::max<qreal>(0, s + (rng.bounded(25) == 0 ? -uniform(1, 4) : speed * 0.008));
                const qreal at = std::min(s, L);
                p = line.at(at) + normal(at) * (0.4 * form.band * std::sin(2 * M_PI * at / sway + phase))
                    + QPointF(uniform(-1.5, 1.5), uniform(-1.5, 1.5));
                ts << "move " << p.x() << ' ' << p.y() << '\n';
            }
            ts << "release " << p.x() << ' ' << p.y() << '\n';
        }
    }
    // A full disk must not leave a cut-off recording that looks made.
    ts.flush();
    return ts.status() == QTextStream::Ok && out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}

std::vector<Event> load(const QString &file)
{
    std::vector<Event> events;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return events;
    QTextStream ts(&in);
    while (!ts.atEnd()) {
        const QStringList f = ts.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() != 3 || f[0].startsWith(QLatin1Char('#')))
            continue;
        const QEvent::Type type = f[0] == QLatin1String("press") ? QEvent::MouseButtonPress
            : f[0] == QLatin1String("release")                  ? QEvent::MouseButtonRelease
                                                                 : QEvent::MouseMove;
        events.push_back({type, QPointF(f[1].toDouble(), f[2].toDouble())});
    }
    return events;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--record")
        return record(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    ErrorReport::setSink([&failures](ErrorReport::Kind, const QString &, const QString &) { ++failures; });

    const std::vector<Event> events = load(QStringLiteral(QARVEL_TRACE_RECORDING));
    if (events.empty()) {
        std::fprintf(stderr, "bench_trace_ink: no recording %s\n", QARVEL_TRACE_RECORDING);
        return 1;
    }

    TForm_ElYazma window{Services()};
    window.create();
    window.show();
    app.processEvents();
    auto *picture = window.findChild<PictureBox *>(QStringLiteral("ImageElyazma2"));
    auto *tracer = picture->findChild<Tracer *>(QStringLiteral("tracer"));

    PaintCounter counter;
    tracer->installEventFilter(&counter);
    constexpr int kRuns = 20;
    std::vector<double> frame, judged;
    int accepted = 0;
    QObject::connect(tracer, &Tracer::strokeAccepted, [&accepted] { ++accepted; });
    for (int run = 0; run < kRuns; ++run) {
        tracer->setLetter(QStringLiteral("A"), QStringLiteral("a"));
        app.processEvents();
        for (const Event &e : events) {
            app.processEvents();
            const Qt::MouseButton b = e.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = e.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent me(e.type, e.at, picture->mapToGlobal(e.at), b, held, Qt::NoModifier);
            QElapsedTimer t;
            t.start();
            QApplication::sendEvent(picture, &me);
            // The frame the move asked for, painted and flushed now rather than at the next tick.
            QEvent frameDue(QEvent::UpdateRequest);
            QApplication::sendEvent(&window, &frameDue);
            (e.type == QEvent::MouseMove ? frame : judged).push_back(ms(t));
        }
    }

    std::printf("trace ink: %d replays of %zu recorded events (A and a), %d of %d strokes taken, %d paints, %s, "
                "%d failures\n", kRuns, events.size(), accepted, kRuns * 3, counter.paints,
                qPrintable(QGuiApplication::platformName()), failures);
    bench::row("inking frame (move to repaint done)", frame, "ms", "no frame over 16 ms");
    std::printf("%-38s max    %8.3f ms\n", "inking frame, slowest", frame.empty() ? 0 : *std::max_element(frame.begin(), frame.end()));
    bench::row("press or release (judged, repainted)", judged, "ms", "no frame over 16 ms");
    return failures == 0 ? 0 : 1;
}
