#include "frame/app_events.h"
#include "frame/section_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

void AppEvents::install()
{
    static AppEvents *filter = nullptr;
    if (!filter) {
        filter = new AppEvents(qApp);
        qApp->installEventFilter(filter);
    }
}

bool AppEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        QWidget *window = widget->window();
        if (auto *section = qobject_cast<SectionWindow *>(window)) {
            if (section->escapeCloses()) {
                section->closeSection();
                return true;
            }
        } else if (window->property(EscapeClosesProperty).toBool()) {
            // Children hold keys: the repeat of the press that hid a section reaches the launcher
            // next, and only a fresh press may end the program.
            if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
                window->close();
            return true;
        }
    } else if (event->type() == QEvent::ToolTip) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !widget->toolTip().isEmpty()) {
            auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), HintHidePause);
            return true;
        }
    }
    return false;
}
