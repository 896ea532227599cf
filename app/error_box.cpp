#include "app/error_box.h"
#include "controls/guard.h"

#include <QMessageBox>

void installErrorBox()
{
    ErrorReport::setSink([](const QString &caption, const QString &reason) {
        QMessageBox box(QMessageBox::Critical, caption, reason, QMessageBox::Ok);
        box.exec();
    });
}
