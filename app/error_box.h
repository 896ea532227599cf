// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/guard.h"

// Shows each error report in a message box captioned with the program's title.
ErrorReport::Sink errorBox();
