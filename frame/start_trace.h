#pragma once
#include <QString>

// For the start-up benchmark: with QARVEL_TRACE_START set, the first paint that reaches the
// named window (or any widget inside it) prints "first-paint <ms since the epoch>" on stderr.
// Without the variable nothing is installed.
void installStartTrace(const QString &windowName);
