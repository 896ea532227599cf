// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible.h"
#include "controls/mouse_control.h"

#include <QAbstractButton>
#include <QHash>

namespace {

// The month calendar's and the tool bar's own buttons carry no text a screen reader can say.
const QHash<QString, std::pair<const char *, const char *>> &builtInControls()
{
    static const QHash<QString, std::pair<const char *, const char *>> names{
        {QStringLiteral("qt_calendar_prevmonth"), {"əvvəlki ay", "Əvvəlki ayı göstər"}},
        {QStringLiteral("qt_calendar_nextmonth"), {"növbəti ay", "Növbəti ayı göstər"}},
        {QStringLiteral("qt_calendar_monthbutton"), {"ay", "Ayı seç"}},
        {QStringLiteral("qt_calendar_yearbutton"), {"il", "İli seç"}},
        {QStringLiteral("qt_calendar_yearedit"), {"il", "İli yaz"}},
        {QStringLiteral("qt_toolbar_ext_button"), {"daha çox", "Yerə sığmayan düymələri göstər"}},
    };
    return names;
}

// A caption of arrows or signs only ("◀", "+") says nothing read aloud; the hint says more.
bool saysSomething(const QString &caption)
{
    for (const QChar c : caption)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

void nameControls(QWidget *root)
{
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const auto builtIn = builtInControls().constFind(w->objectName());
        if (builtIn != builtInControls().cend()) {
            w->setAccessibleName(QString::fromUtf8(builtIn->first));
            w->setAccessibleDescription(QString::fromUtf8(builtIn->second));
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button && !qobject_cast<MouseControl *>(w))
            continue;
        const QString hint = w->toolTip().simplified();
        if (w->accessibleName().isEmpty()) {
            const QString caption = button ? button->text().simplified() : QString();
            w->setAccessibleName(saysSomething(caption) || hint.isEmpty() ? caption : hint);
        }
        if (w->accessibleDescription().isEmpty() && hint != w->accessibleName())
            w->setAccessibleDescription(hint);
    }
}
