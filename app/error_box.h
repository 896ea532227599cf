// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shows each error report in a message box captioned with the program's title.
void installErrorBox();
