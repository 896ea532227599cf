// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/arrow_style.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <array>

namespace {

using Sides = std::array<int, 3>;
constexpr Sides kSides{16, 32, 128};

// Qt's arrow pictures, read when first drawn: an icon made from files decodes them all at once,
// and the calendar that asks for them is hidden at start. They are read as the PNG they are: an
// icon made from a file name offers it to every image plugin first, loading them all.
class ArrowEngine : public QIconEngine {
public:
    explicit ArrowEngine(const char *name, Sides sides = kSides) : m_name(QLatin1String(name)), m_sides(sides) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    // As the icon made from the files answers: the best square that fits.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(qMin(size.width(), size.height()), m_sides[2]);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(m_sides[0], m_sides[0]), QSize(m_sides[1], m_sides[1]), QSize(m_sides[2], m_sides[2])};
    }
    QIconEngine *clone() const override { return new ArrowEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull())
            for (int side : m_sides) {
                QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(m_name).arg(side), "png");
                reader.setAutoDetectImageFormat(false);
                const QImage picture = reader.read();
                if (!picture.isNull())
                    m_icon.addPixmap(QPixmap::fromImage(picture));
            }
        return m_icon;
    }

    QString m_name;
    Sides m_sides;
    QIcon m_icon;
};

} // namespace

QIcon ArrowStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    static const QIcon left(new ArrowEngine("left"));
    static const QIcon right(new ArrowEngine("right"));
    // Every tool bar asks for its extension button's picture as it is made, though the button
    // shows only when the bar is too narrow for its buttons.
    static const QIcon barMore(new ArrowEngine("toolbar-ext-h", {8, 16, 32}));
    static const QIcon columnMore(new ArrowEngine("toolbar-ext-v", {5, 10, 20}));
    if (icon == SP_ArrowLeft)
        return left;
    if (icon == SP_ArrowRight)
        return right;
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return barMore;
    if (icon == SP_ToolBarVerticalExtensionButton)
        return columnMore;
    return QProxyStyle::standardIcon(icon, option, widget);
}
