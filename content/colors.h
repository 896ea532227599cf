// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QtGlobal>

// A colour as the window tables write it: 0x00BBGGRR, red in the low byte. It has a type of its
// own, so a colour cannot be passed where a pen width, a size or a sound number is meant.
class BgrColor {
public:
    constexpr BgrColor() = default;
    constexpr explicit BgrColor(quint32 bbggrr) : m_value(bbggrr & 0xFFFFFFu) {}
    constexpr quint32 value() const { return m_value; }
    QColor toQColor() const;
    friend constexpr bool operator==(BgrColor a, BgrColor b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(BgrColor a, BgrColor b) { return a.m_value != b.m_value; }

private:
    quint32 m_value = 0;
};

inline QColor bgr(BgrColor c) { return c.toQColor(); }

namespace Colors {
inline constexpr BgrColor Black{0x000000};
inline constexpr BgrColor White{0xFFFFFF};
inline constexpr BgrColor Red{0x0000FF};
inline constexpr BgrColor Lime{0x00FF00};
inline constexpr BgrColor Blue{0xFF0000};
inline constexpr BgrColor Yellow{0x00FFFF};
inline constexpr BgrColor Green{0x008000};
inline constexpr BgrColor Navy{0x800000};
inline constexpr BgrColor DarkTeal{0x808000};
inline constexpr BgrColor Silver{0xC0C0C0};
inline constexpr BgrColor WindowGrey{0x333333};
inline constexpr BgrColor DarkBlue{0x8C5032};
inline constexpr BgrColor Crimson{0x3200CD};
inline constexpr BgrColor MidBlue{0xAB663E};
inline constexpr BgrColor Teal{0x999900};
inline constexpr BgrColor HintYellow{0x9CFFFF};  // the pale yellow of the hints
inline constexpr BgrColor Meadow{0x649B00};
}
