// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QStringList>

// For the start-up benchmark. With QARVEL_TRACE_START set, each named window prints on stderr,
// in microseconds since the epoch:
//   "shown <name> <us>"        when it is shown (mapped),
//   "first-paint <name> <us>"  when its first paint event arrives,
//   "full-frame <name> <us>"   once a frame has reached the screen in which every visible
//                              innermost widget of the window has painted (the board's tiles,
//                              the launcher's buttons).
// With QARVEL_TRACE_EXIT=<name> as well, the process ends right after that window's full frame,
// so an instruction count covers exactly the way to it. Without the variables nothing is installed.
void installStartTrace(const QStringList &windowNames);
