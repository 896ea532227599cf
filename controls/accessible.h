#pragma once

class QWidget;

// Gives every control a child can press under root a name for screen readers, where its
// section has not given one: a button's caption, otherwise its hint; the hint also becomes the
// description when it says more than the name.
void nameControls(QWidget *root);
