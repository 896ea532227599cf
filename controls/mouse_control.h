// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

// Base of labels, picture boxes, panels and shapes. Their order is press, click, release:
// a click needs the primary button released over the control and comes before the release.
// Press and release react to any button. Moves are reported on every move event.
//
// A pressable control also takes the keyboard focus by Tab (never by a click, so the mouse
// changes nothing), is pressed with Return as a click presses it, and is a button (or a link)
// for screen readers. While keyboard use is on, the focus does what a resting pointer does:
// it reports a move on arrival and a leave when it goes.
class MouseControl : public QWidget {
    Q_OBJECT
public:
    explicit MouseControl(QWidget *parent, const QString &name);
    // A window whose handlers capture it calls this first in its destructor: the base class's
    // destructor hides the window, and a focused control's focus-out would otherwise call into
    // the part of the window already destroyed.
    static void silenceWithin(QWidget *window);

    void setPressable(bool on);
    bool isPressable() const { return m_pressable; }
    // A link: pressable, and read as a link to this address.
    void setLinkAddress(const QString &address);
    QString linkAddress() const { return m_linkAddress; }
    // What a click with the primary button does: press, click, release.
    void press();
    // Keyboard use began or ended (FocusRing) while this control has the focus.
    void keyboardUseChanged(bool on);

signals:
    void pressed(Qt::MouseButton button);
    void clicked();
    void released(Qt::MouseButton button);
    void moved(QPoint pos);
    void left();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void focusRests();
    void focusLeaves();

    bool m_pressable = false;
    bool m_focusRests = false; // the focus shows what a resting pointer would
    QString m_linkAddress;
};
