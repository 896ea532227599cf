// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_box.h"
#include "controls/guard.h"

#include <QGuiApplication>
#include <QDebug>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace {

// The missing-sheet box: one OK button, no sign, centred on the screen once it knows its size.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
};

} // namespace

ErrorReport::Sink errorBox()
{
    return [](ErrorReport::Kind kind, const QString &caption, const QString &text) {
        // The log says what the box says, for whoever looks after the machine later.
        qWarning().noquote() << (kind == ErrorReport::Kind::Failure ? "error:" : "notice:") << text;
        if (kind == ErrorReport::Kind::MissingSheet) {
            CentredBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
            box.exec(); // waits until the box is closed
            return;
        }
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.exec();
    };
}
