// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QString;
class QWidget;

// Gives every control a child can press under root a name for screen readers, where its
// section has not given one: a button's caption, or its hint where the caption is signs only;
// the hint also becomes the description when it says more than the name. The month calendar's
// own buttons get Azerbaijani names.
void nameControls(QWidget *root);

// What screen readers are told about the program's own controls: the windows are frames; picture
// buttons and pressable controls are push buttons (radio buttons in an exclusive group, links
// where they lead somewhere) that a press action clicks; labels and text lines are texts that
// read their current text. Installed once; every control kit constructor asks for it.
void installAccessibility();

// Tells screen readers that a text control now reads `after` (a text change and a new name).
void announceTextChange(QWidget *control, const QString &before, const QString &after);

// The contrast of two colours as the web's readability rules compute it: 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
