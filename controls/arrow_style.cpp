// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/arrow_style.h"

#include <QIconEngine>

namespace {

constexpr int kSides[] = {16, 32, 128};

// Qt's arrow pictures, read when first drawn: an icon made from files decodes them all at once,
// and the calendar that asks for them is hidden at start.
class ArrowEngine : public QIconEngine {
public:
    explicit ArrowEngine(const char *name) : m_name(QLatin1String(name)) {}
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
        const int side = qMin(qMin(size.width(), size.height()), kSides[2]);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(128, 128)};
    }
    QIconEngine *clone() const override { return new ArrowEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull())
            for (int side : kSides)
                m_icon.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(m_name).arg(side),
                               QSize(side, side));
        return m_icon;
    }

    QString m_name;
    QIcon m_icon;
};

} // namespace

QIcon ArrowStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    static const QIcon left(new ArrowEngine("left"));
    static const QIcon right(new ArrowEngine("right"));
    if (icon == SP_ArrowLeft)
        return left;
    if (icon == SP_ArrowRight)
        return right;
    return QProxyStyle::standardIcon(icon, option, widget);
}
