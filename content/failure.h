// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <stdexcept>

// A failure that ends a handler: the reason is shown to the user, the program goes on. Services
// throw it (or a kind of it); the guard in the control kit and the window frame catches it.
class HandlerFailure : public std::runtime_error {
public:
    explicit HandlerFailure(const QString &reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};
