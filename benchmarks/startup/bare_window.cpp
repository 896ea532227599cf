// The yardstick: an empty Qt window the size of a section window, nothing else.
#include "frame/start_trace.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installStartTrace(QStringLiteral("Bare"));
    QWidget w;
    w.setObjectName(QStringLiteral("Bare"));
    w.resize(900, 741);
    w.show();
    return app.exec();
}
