#include "frame/start_trace.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QString &windowName) : m_name(windowName) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->window() && w->window()->objectName() == m_name) {
                std::fprintf(stderr, "first-paint %lld\n", QDateTime::currentMSecsSinceEpoch());
                std::fflush(stderr);
                qApp->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    QString m_name;
};

} // namespace

void installStartTrace(const QString &windowName)
{
    if (qEnvironmentVariableIsEmpty("QARVEL_TRACE_START"))
        return;
    qApp->installEventFilter(new FirstPaint(windowName));
}
