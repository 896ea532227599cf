// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QProxyStyle>

// The platform's style with Qt's own left and right arrows (the month calendar's buttons).
// They are what the icon-theme lookup falls back to on every desktop this program meets, and
// the lookup reads the theme's index and searches its folders first, which start-up pays for.
// The tool bars' extension pictures, asked for by every tool bar as it is made, are read only
// when drawn.
class ArrowStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
