#include "controls/arrow_style.h"

namespace {

QIcon arrow(const char *name)
{
    QIcon icon;
    for (int size : {16, 32, 128})
        icon.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                         .arg(QLatin1String(name))
                         .arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

QIcon ArrowStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    static const QIcon left = arrow("left");
    static const QIcon right = arrow("right");
    if (icon == SP_ArrowLeft)
        return left;
    if (icon == SP_ArrowRight)
        return right;
    return QProxyStyle::standardIcon(icon, option, widget);
}
