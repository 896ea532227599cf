// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

// Where a control sits inside its parent, in pixels, as the layout tables give it.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr bool operator==(const Box &a, const Box &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

inline void place(QWidget *w, const Box &b)
{
    w->setGeometry(b.left, b.top, b.width, b.height);
}
