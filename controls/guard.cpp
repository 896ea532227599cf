// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/guard.h"

#include <QDebug>

namespace {
// Turns an exception that ends a step into text and hands it, captioned with the current title, to
// one process-wide sink. Without a sink the text is logged. The sink, depth and title are unlocked
// statics, so use them from one thread.
ErrorReport::Sink &sink()
{
    static ErrorReport::Sink s;
    return s;
}
int &showing()
{
    static int depth = 0;
    return depth;
}
QString &title()
{
    static QString t;
    return t;
}
} // namespace

namespace ErrorReport {
Sink setSink(Sink s)
{
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void report(const QString &reason)
{
    notify(Kind::Failure, reason);
}

void notify(Kind kind, const QString &text)
{
    notify(sink(), kind, text);
}

void notify(const Sink &to, Kind kind, const QString &text)
{
    if (to) {
        // A count, not a flag: a sink that reports again before returning takes it from 1 to 2 and
        // back, so isShowing() stays true for the outer report.
        ++showing();
        try {
            to(kind, AppTitle::get(), text);
        } catch (...) {
            // Without this a throwing sink would leave isShowing() true for good.
            --showing();
            throw;
        }
        --showing();
    }
    else
        qWarning().noquote() << (kind == Kind::Failure ? "error:" : "notice:") << text;
}
bool isShowing()
{
    return showing() > 0;
}
} // namespace ErrorReport

namespace AppTitle {
void set(const QString &t) { title() = t; }
QString get() { return title(); }
}

void guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const HandlerFailure &e) {
        // Caught ahead of std::exception so that reason() supplies the text.
        ErrorReport::report(e.reason());
    } catch (const std::exception &e) {
        ErrorReport::report(QString::fromUtf8(e.what()));
    } catch (...) {
        ErrorReport::report(QStringLiteral("Unknown failure"));
    }
}
