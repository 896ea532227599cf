#include "controls/accessible.h"
#include "controls/mouse_control.h"

#include <QAbstractButton>

void nameControls(QWidget *root)
{
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button && !qobject_cast<MouseControl *>(w))
            continue;
        const QString hint = w->toolTip().simplified();
        if (w->accessibleName().isEmpty()) {
            const QString caption = button ? button->text().simplified() : QString();
            w->setAccessibleName(caption.isEmpty() ? hint : caption);
        }
        if (w->accessibleDescription().isEmpty() && hint != w->accessibleName())
            w->setAccessibleDescription(hint);
    }
}
