// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives every control a child can press under root a name for screen readers, where its
// section has not given one: a button's caption, or its hint where the caption is signs only;
// the hint also becomes the description when it says more than the name. The month calendar's
// own buttons get Azerbaijani names.
void nameControls(QWidget *root);
