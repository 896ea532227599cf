// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the model strokes of one handwriting picture in the picture's pixels, for the
// end-to-end test that traces them with the real pointer: one line per stroke,
// "form stroke x,y x,y ...", form 0 the capital and 1 the small letter, a point every step px.
#include "sections/handwriting/trace_judge.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: trace_points CAPITAL SMALL [STEP]\n");
        return 2;
    }
    const qreal step = args.size() > 3 ? args[3].toDouble() : 8;
    const auto forms = Trace::pictureForms(args[1], args[2]);
    for (std::size_t f = 0; f < forms.size(); ++f) {
        for (std::size_t k = 0; k < forms[f].strokes.size(); ++k) {
            const Trace::ModelLine &line = forms[f].strokes[k];
            QStringList pts;
            for (qreal s = 0;; s += step) {
                const QPointF p = line.at(std::min(s, line.length()));
                pts << QStringLiteral("%1,%2").arg(qRound(p.x())).arg(qRound(p.y()));
                if (s >= line.length())
                    break;
            }
            std::printf("%zu %zu %s\n", f, k, qPrintable(pts.join(QLatin1Char(' '))));
        }
    }
    return 0;
}
