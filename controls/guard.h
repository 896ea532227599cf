// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/failure.h"

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

// What the child is told in a box captioned with the program's title: a failure that ended a
// handler, or the print sheets' message that a sheet is not there (a notice, not a failure: it
// has no warning sign and sits centred on the screen).
namespace ErrorReport {
enum class Kind { Failure, MissingSheet };
using Sink = std::function<void(Kind kind, const QString &caption, const QString &text)>;
// The guard's sink. A guard may run in Qt's own dispatch, where no window is at hand, so it
// reports to one sink for the whole process: the program installs the sink of the services it
// hands the windows, tests install a recorder. Returns the previous sink.
Sink setSink(Sink sink);
void report(const QString &reason);
void notify(Kind kind, const QString &text);
// A report to the given sink, captioned with the title; with no sink it goes to the log.
void notify(const Sink &sink, Kind kind, const QString &text);
// True while a report is on screen. The box takes the pointer away from the control under it,
// and the leave that this causes is no step of the child's.
bool isShowing();
}

// The program's title: the caption of every error box, set at start-up.
namespace AppTitle {
void set(const QString &title);
QString get();
}

// Runs one handler or creation step. An exception ends it: the steps already done stand,
// the reason goes to ErrorReport, and nothing travels into Qt's own frames.
void guarded(const std::function<void()> &step);

// Wraps a handler for connect(): connect(b, &B::clicked, this, guard([this] { ... }));
template <class F>
auto guard(F f)
{
    // Signal arguments are passed on when the handler takes them, and dropped when it takes none.
    return [f = std::move(f)](auto &&...args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<const F &, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}
