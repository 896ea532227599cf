// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/guard.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/shape.h"
#include "controls/text_line.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"
#include "content/colors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QtTest>
#include <functional>

// Every control the sections use, behind one factory, so the order rules are checked on each.
struct Probe {
    QWidget *widget = nullptr;
    QStringList log;
};

// Writes the signals of a control into the log as short words, with the Qt button value at the
// end: Qt::LeftButton is 1 and gives "press1", Qt::RightButton is 2 and gives "press2". The
// lambdas keep a reference to the log, so it must still exist whenever the control emits.
static void watchMouseControl(MouseControl *c, QStringList &log)
{
    QObject::connect(c, &MouseControl::pressed, [&log](Qt::MouseButton b) { log << QStringLiteral("press%1").arg(int(b)); });
    QObject::connect(c, &MouseControl::clicked, [&log] { log << QStringLiteral("click"); });
    QObject::connect(c, &MouseControl::released, [&log](Qt::MouseButton b) { log << QStringLiteral("release%1").arg(int(b)); });
}

// Keys that no control took end up here, as they end up in the window.
class KeySink : public QWidget {
public:
    QList<int> keys;

protected:
    // Qt hands a key event that a child ignores on to its parent, so a key listed here is one the
    // control refused. The base class is not called: the event stays accepted and goes no further.
    void keyPressEvent(QKeyEvent *e) override { keys << e->key(); }
};

// A window with one control under test, shown and active so that it can have the focus.
struct FocusWindow {
    KeySink window;
    QWidget *control = nullptr;
    QWidget *other = nullptr; // a second control for the focus to go to
    QStringList log;
    // The second control starts at x 200, clear of the control under test, which makePressable
    // places from x 10 with a width of 100.
    FocusWindow()
    {
        window.resize(300, 200);
        auto *o = new PictureButton(&window, QStringLiteral("other"));
        o->setGeometry(200, 10, 40, 40);
        other = o;
    }
    // Focus events reach a widget only in the active window, so tests that move the focus call
    // this first and stop if it returns false on a timeout. The keys test does without it, because
    // QTest::keyClick sends the key straight to the widget it is given.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has set up.
// The helpers make and makePressable stand outside the private slots section, or they would be
// taken for tests.
class TstControls : public QObject {
    Q_OBJECT

    QWidget *make(const QString &kind, QWidget *parent, QStringList &log)
    {
        // A PictureButton reports through mouseDown and mouseUp, not through the signals that
        // watchMouseControl connects. They are logged in the same words, so one expected list can
        // describe either sort of control.
        if (kind == QLatin1String("button")) {
            auto *b = new PictureButton(parent, QStringLiteral("b"));
            connect(b, &PictureButton::mouseDown, [&log](Qt::MouseButton btn) { log << QStringLiteral("press%1").arg(int(btn)); });
            connect(b, &PictureButton::mouseUp, [&log](Qt::MouseButton btn) { log << QStringLiteral("release%1").arg(int(btn)); });
            connect(b, &PictureButton::clicked, [&log] { log << QStringLiteral("click"); });
            return b;
        }
        // The last branch takes whatever name is left, so a misspelt kind silently makes a Shape.
        // The new control belongs to its parent, and the caller must not delete it.
        MouseControl *c = nullptr;
        if (kind == QLatin1String("label"))
            c = new Label(parent, QStringLiteral("l"), QStringLiteral("A a"));
        else if (kind == QLatin1String("picture"))
            c = new PictureBox(parent, QStringLiteral("p"));
        else if (kind == QLatin1String("panel"))
            c = new Panel(parent, QStringLiteral("pn"));
        else
            c = new Shape(parent, QStringLiteral("s"));
        watchMouseControl(c, log);
        return c;
    }

    // A control of each kind that a child can press, in a FocusWindow.
    QWidget *makePressable(const QString &kind, FocusWindow &f)
    {
        QWidget *w = make(kind, &f.window, f.log);
        // The cast gives null for a widget that is not a MouseControl; such a widget gets neither
        // setPressable nor the "move" and "leave" entries. The lambdas hold a reference to the
        // FocusWindow, which therefore has to stay in place while the control can emit.
        if (auto *c = qobject_cast<MouseControl *>(w)) {
            c->setPressable(true);
            connect(c, &MouseControl::moved, [&f] { f.log << QStringLiteral("move"); });
            connect(c, &MouseControl::left, [&f] { f.log << QStringLiteral("leave"); });
        }
        w->setGeometry(10, 10, 100, 60);
        f.control = w;
        return w;
    }

private slots:
    void cleanup()
    {
        // Qt Test calls this after each row, also after a failed one. The ring state is static, so
        // a row that stops while the ring is on would otherwise hand keyboard mode to the next
        // row.
        FocusRing::setShown(false);
    }

    // Return presses as a click does; Space is left to the window, which plays the last sound;
    // a control that only shows takes no key at all.
    void keys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("expected");
        // "expected" is what the control itself logs and "window" is what arrives in the KeySink.
        // A key taken by the control fills the first and leaves the second empty; a refused key
        // does the reverse.
        QTest::addColumn<QList<int>>("window");
        const QString pl = QStringLiteral("press1"), rl = QStringLiteral("release1"), c = QStringLiteral("click");
        // With Return a picture button logs a bare click, without the press and release that a
        // mouse click gives it in mouseOrder. The MouseControl kinds below log the full press,
        // click, release.
        QTest::newRow("button return") << "button" << int(Qt::Key_Return) << QStringList{c} << QList<int>{};
        QTest::newRow("button keypad enter") << "button" << int(Qt::Key_Enter) << QStringList{c} << QList<int>{};
        QTest::newRow("button space") << "button" << int(Qt::Key_Space) << QStringList{} << QList<int>{Qt::Key_Space};
        QTest::newRow("button letter") << "button" << int(Qt::Key_A) << QStringList{} << QList<int>{Qt::Key_A};
        for (const char *k : {"label", "picture", "shape"}) {
            QTest::addRow("%s return", k) << QString::fromLatin1(k) << int(Qt::Key_Return) << QStringList{pl, c, rl} << QList<int>{};
            QTest::addRow("%s space", k) << QString::fromLatin1(k) << int(Qt::Key_Space) << QStringList{} << QList<int>{Qt::Key_Space};
        }
        QTest::newRow("label not pressable") << "plain label" << int(Qt::Key_Return) << QStringList{} << QList<int>{Qt::Key_Return};
    }
    void keys()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, window);
        FocusWindow f;
        // "plain label" is a name known to this test alone. Passed on as it is, it would reach the
        // last branch of make and test a Shape, so it is turned into "label" and made unpressable
        // afterwards.
        QWidget *w = makePressable(kind == QLatin1String("plain label") ? QStringLiteral("label") : kind, f);
        if (kind == QLatin1String("plain label"))
            static_cast<MouseControl *>(w)->setPressable(false);
        // Entries left by the set-up would break the exact comparison, so the log starts empty
        // just before the key.
        f.log.clear();
        QTest::keyClick(w, Qt::Key(key));
        QCOMPARE(f.log, expected);
        // KeySink records presses and not releases, so one keyClick that the control refuses
        // leaves exactly one entry here.
        QCOMPARE(f.window.keys, window);
    }

    // While the keyboard is in use the focus does what a resting pointer does, and only then:
    // a focus that arrives silently (the window activated by a click) changes nothing.
    void focusRestsLikeThePointer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QStringList>("onFocus");
        // The log is not cleared between the two comparisons, so "onMouse" holds the whole story:
        // with keys it is "move" from the arriving focus followed by "leave", not "leave" alone.
        QTest::addColumn<QStringList>("onMouse");
        const QString m = QStringLiteral("move"), l = QStringLiteral("leave");
        // The button kind is absent because makePressable logs "move" and "leave" for a
        // MouseControl only.
        for (const char *k : {"label", "picture", "shape"}) {
            QTest::addRow("%s, keys", k) << QString::fromLatin1(k) << true << QStringList{m} << QStringList{m, l};
            QTest::addRow("%s, mouse", k) << QString::fromLatin1(k) << false << QStringList{} << QStringList{};
        }
    }
    void focusRestsLikeThePointer()
    {
        QFETCH(QString, kind);
        QFETCH(bool, keyboard);
        QFETCH(QStringList, onFocus);
        QFETCH(QStringList, onMouse);
        FocusWindow f;
        QWidget *w = makePressable(kind, f);
        QVERIFY(f.show());
        // The focus starts on the other control, so that setFocus on the tested one is a real
        // change. The ring state is set and the log cleared in between, which leaves just the
        // effect of the arriving focus in the log.
        f.other->setFocus();
        FocusRing::setShown(keyboard);
        f.log.clear();
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.log, onFocus);
        // The mouse ends keyboard use: what the focus showed goes, as when the pointer leaves.
        FocusRing::setShown(false);
        QCOMPARE(f.log, onMouse);
        // Focus leaving a control that shows nothing leaves nothing either.
        f.log.clear();
        // The ring is already off here, so this focus change must add no second "leave" to the one
        // logged when keyboard use ended.
        f.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.log, QStringList{});
    }

    // The ring shows only while the keyboard is in use; with the mouse, a focused control looks
    // exactly as one without the focus.
    void ringOnlyWithKeys_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"button", "label", "picture", "shape"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void ringOnlyWithKeys()
    {
        QFETCH(QString, kind);
        FocusWindow f;
        QWidget *w = makePressable(kind, f);
        // The caption gives the button something to draw, so the image comparisons also show that
        // the ring goes without a trace on a face with text.
        if (auto *b = qobject_cast<PictureButton *>(w))
            b->setCaption(QStringLiteral("7"), QFont(), Colors::Navy);
        QVERIFY(f.show());
        f.other->setFocus();
        // The reference picture is taken in the active window with the focus elsewhere. Activation
        // is thus the same in the pictures compared, and focus and ring are what can differ.
        const QImage unfocused = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        // Without this check the next comparison would also pass if the focus had never arrived.
        QVERIFY(w->hasFocus());
        QCOMPARE(w->grab().toImage(), unfocused);
        FocusRing::setShown(true);
        const QImage ring = w->grab().toImage();
        // The ring is a band of three parts: a line on the outermost pixels, the ring colour
        // inside it, and a line again at depth kWidth - 1. On the 100 by 60 control the samples
        // are the corner (0,0), then (1,1), the top edge at x 50, and (98,30) near the right edge.
        // Image and widget coordinates agree only at a device pixel ratio of 1.
        QCOMPARE(ring.pixelColor(0, 0), FocusRing::lineColor());
        QCOMPARE(ring.pixelColor(1, 1), FocusRing::ringColor());
        QCOMPARE(ring.pixelColor(w->width() / 2, FocusRing::kWidth - 1), FocusRing::lineColor());
        QCOMPARE(ring.pixelColor(w->width() - 2, w->height() / 2), FocusRing::ringColor());
        FocusRing::setShown(false);
        QCOMPARE(w->grab().toImage(), unfocused);
    }

    // Arrows go to the nearest member of the same grid in their direction, straight on before
    // sideways; controls of other grids, hidden or disabled ones are passed over.
    void gridNeighbours_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        // An empty "to" means that there is no neighbour. The buttons are 40 pixels square and
        // stand 50 apart, which leaves a gap of 10 between them.
        QTest::addColumn<QString>("to");
        // a b c      (row at top 0; b without a Tab stop)
        // d   f      (row at top 50; e is hidden, x belongs to another grid, z is disabled)
        QTest::newRow("right") << "a" << int(Qt::Key_Right) << "b";
        QTest::newRow("left at the edge") << "a" << int(Qt::Key_Left) << "";
        QTest::newRow("down") << "a" << int(Qt::Key_Down) << "d";
        QTest::newRow("up") << "f" << int(Qt::Key_Up) << "c";
        // With e hidden, d at (0,50) and f at (100,50) are equally far from b at (50,0): one row
        // down and 50 to the side. The row fixes the outcome of that tie as d.
        QTest::newRow("down past the hidden one") << "b" << int(Qt::Key_Down) << "d";
        // From d at (0,50), b at (50,0) is about 71 away and f at (100,50) is 100 away. f must
        // still win, because it lies straight along the row.
        QTest::newRow("along the row, not up to the nearer corner") << "d" << int(Qt::Key_Right) << "f";
        QTest::newRow("not into another grid") << "c" << int(Qt::Key_Right) << "";
        // z lies straight below f in the same grid, so nothing but its disabled state rules it
        // out.
        QTest::newRow("not onto a disabled one") << "f" << int(Qt::Key_Down) << "";
    }
    void gridNeighbours()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QWidget window;
        window.resize(400, 200);
        // Returns the new button so that a line below can change its focus policy, hide it or
        // disable it on the spot. The name given here is what findChild looks for later.
        auto add = [&window](const char *name, int x, int y, const char *grid) {
            auto *b = new PictureButton(&window, QString::fromLatin1(name));
            b->setGeometry(x, y, 40, 40);
            FocusRing::joinGrid(b, grid);
            return b;
        };
        add("a", 0, 0, "g");
        // b has lost its Tab stop, as the buttons of an exclusive group but the chosen one do.
        add("b", 50, 0, "g")->setFocusPolicy(Qt::NoFocus);
        add("c", 100, 0, "g");
        add("d", 0, 50, "g");
        // A child hidden explicitly stays hidden when its window is shown; the others become
        // visible together with the window.
        add("e", 50, 50, "g")->hide();
        add("f", 100, 50, "g");
        add("x", 150, 0, "other");
        add("z", 100, 100, "g")->setEnabled(false);
        window.show();
        // The neighbour is asked for and not focused, so the window need not be active. A null
        // result becomes a null QString, which Qt treats as equal to the empty "to" of a row.
        QWidget *next = FocusRing::neighbour(window.findChild<QWidget *>(from), key);
        QCOMPARE(next ? next->objectName() : QString(), to);
    }

    // What a screen reader is told: the role, the checked state, the name, the description and
    // what the press action does.
    void accessible_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("checked");
        // The signals that the press action must cause. An empty list says more than silence: the
        // control must not offer a press action at all.
        QTest::addColumn<QStringList>("pressed");
        const QString c = QStringLiteral("click"), pl = QStringLiteral("press1"), rl = QStringLiteral("release1");
        QTest::newRow("button") << "button" << int(QAccessible::Button) << "7" << "" << false << QStringList{c};
        QTest::newRow("exclusive group") << "radio" << int(QAccessible::RadioButton) << "7" << "" << true << QStringList{c};
        // "radio" and "check" are the same checkable button in a QButtonGroup; whether the group
        // is exclusive decides the role. Both start unchecked, and the "checked" column holds the
        // state after the press action.
        QTest::newRow("several may be down") << "check" << int(QAccessible::CheckBox) << "7" << "" << true << QStringList{c};
        QTest::newRow("pressable label") << "tile" << int(QAccessible::Button) << "A a, ayı" << "Hərfi dinlə" << false << QStringList{pl, c, rl};
        QTest::newRow("link") << "link" << int(QAccessible::Link) << "info@qarvel.example" << "mailto:info@qarvel.example" << false << QStringList{pl, c, rl};
        QTest::newRow("label that shows") << "text label" << int(QAccessible::StaticText) << "12:58:54" << "saat" << false << QStringList{};
        QTest::newRow("text line") << "text line" << int(QAccessible::StaticText) << "on bir" << "" << false << QStringList{};
        QTest::newRow("window") << "window" << int(QAccessible::Window) << "Vaxt" << "" << false << QStringList{};
    }
    void accessible()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, checked);
        QFETCH(QStringList, pressed);
        QWidget window;
        QStringList log;
        QWidget *w = nullptr;
        QButtonGroup group;
        if (kind == QLatin1String("button") || kind == QLatin1String("radio") || kind == QLatin1String("check")) {
            auto *b = static_cast<PictureButton *>(make(QStringLiteral("button"), &window, log));
            b->setCaption(QStringLiteral("7"), QFont(), Colors::Navy);
            if (kind != QLatin1String("button")) {
                // The button joins the group before its interface is asked for, since the expected
                // role depends on the group.
                b->setCheckable(true);
                group.setExclusive(kind == QLatin1String("radio"));
                group.addButton(b);
            }
            w = b;
        } else if (kind == QLatin1String("tile") || kind == QLatin1String("link")) {
            auto *l = static_cast<Label *>(make(QStringLiteral("label"), &window, log));
            if (kind == QLatin1String("tile")) {
                // The label's own text is "A a". The row expects "A a, ayı", so a name set
                // explicitly has to win over the text on screen.
                l->setPressable(true);
                l->setAccessibleName(QStringLiteral("A a, ayı"));
                l->setAccessibleDescription(QStringLiteral("Hərfi dinlə"));
            } else {
                l->setText(QStringLiteral("info@qarvel.example"));
                // setPressable is not called on this branch, yet the row expects the link role and
                // a working press action: the address alone has to bring both. The address is also
                // expected as the description.
                l->setLinkAddress(QStringLiteral("mailto:info@qarvel.example"));
            }
            w = l;
        } else if (kind == QLatin1String("text label")) {
            auto *l = new Label(&window, QStringLiteral("LabelZeit"), QStringLiteral("00.00.00"));
            l->setToolTip(QStringLiteral("saat"));
            // The controls are named while the label still reads "00.00.00", and the text changes
            // afterwards. The row expects "12:58:54", so a name frozen at this call would fail;
            // the description comes from the tool tip.
            nameControls(&window);
            l->setText(QStringLiteral("12:58:54"));
            w = l;
        } else if (kind == QLatin1String("text line")) {
            auto *t = new TextLine(&window, QStringLiteral("TextZiffern"));
            t->setText(QStringLiteral(" on "));
            // The second text replaces the first, and the expected name is "on bir", without the
            // spaces at both ends.
            t->setText(QStringLiteral(" on bir "));
            w = t;
        } else {
            installAccessibility();
            // This widget has no parent that would delete it; ownWindow below takes it over.
            w = new QWidget(nullptr, Qt::Window);
            w->setAccessibleName(QStringLiteral("Vaxt"));
        }
        // Takes hold of the top-level widget alone; the other kinds are children of the local
        // window and are deleted with it. Being a smart pointer, it also frees the widget when a
        // failed check leaves the function early.
        std::unique_ptr<QWidget> ownWindow(w->isWindow() ? w : nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        // Static text must be readable through the text interface as well as by name. simplified()
        // drops the outer spaces, so " on bir " compares equal to the name.
        if (role == int(QAccessible::StaticText)) {
            QAccessibleTextInterface *text = iface->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()).simplified(), name);
        }
        QAccessibleActionInterface *action = iface->actionInterface();
        if (pressed.isEmpty()) {
            // An action interface may exist on a control that only shows, as long as it does not
            // list the press action.
            QVERIFY(!action || !action->actionNames().contains(QAccessibleActionInterface::pressAction()));
            return;
        }
        QVERIFY(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        log.clear();
        action->doAction(QAccessibleActionInterface::pressAction());
        // The log is read straight after doAction with no event loop in between, so the signals
        // have to be emitted inside that call.
        QCOMPARE(log, pressed);
        // Read after the press on purpose: the checkable buttons were unchecked until the action
        // switched them on.
        QCOMPARE(bool(iface->state().checked), checked);
    }

    // The contrast as readability rules compute it, on pairs whose figures are known.
    void contrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // White has luminance 1 and black 0, and 0.05 is added to each: 1.05 / 0.05 = 21, the
        // largest ratio possible.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(50, 80, 140) << QColor(50, 80, 140) << 1.0;
        // Blue adds little to luminance: pure blue comes to about 0.072 and the panel colour to
        // about 0.083, so 0.133 / 0.122 gives 1.09. The first colour is the darker one here, which
        // shows that the lighter must be found by luminance and not by position.
        QTest::newRow("pure blue on the panel's dark blue") << QColor(0, 0, 255) << QColor(50, 80, 140) << 1.09;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void contrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
        // The order of the two colours must not matter; a plain division of the first by the
        // second would give values below 1 for half of the orders.
        QCOMPARE(contrastRatio(a, b), contrastRatio(b, a));
    }

    void mouseOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<QStringList>("expected");
        const int L = int(Qt::LeftButton), R = int(Qt::RightButton);
        const QString pl = QStringLiteral("press%1").arg(L), rl = QStringLiteral("release%1").arg(L);
        const QString pr = QStringLiteral("press%1").arg(R), rr = QStringLiteral("release%1").arg(R);
        for (const char *k : {"label", "picture", "panel", "shape"}) {
            QTest::addRow("%s left", k) << QString::fromLatin1(k) << L << true << QStringList{pl, QStringLiteral("click"), rl};
            // A release outside the control takes away the click but not the release, so a handler
            // that undoes a press still gets its signal.
            QTest::addRow("%s left dragged off", k) << QString::fromLatin1(k) << L << false << QStringList{pl, rl};
            QTest::addRow("%s right", k) << QString::fromLatin1(k) << R << true << QStringList{pr, rr};
        }
        // The order differs from the kinds above: a PictureButton sends its click after the
        // release, a MouseControl sends it before. Handlers that rely on one order cannot be moved
        // to the other sort of control unchanged.
        QTest::addRow("button left") << QStringLiteral("button") << L << true << QStringList{pl, rl, QStringLiteral("click")};
        QTest::addRow("button left dragged off") << QStringLiteral("button") << L << false << QStringList{pl, rl};
        QTest::addRow("button right") << QStringLiteral("button") << R << true << QStringList{pr, rr};
    }

    void mouseOrder()
    {
        QFETCH(QString, kind);
        QFETCH(int, button);
        QFETCH(bool, releaseInside);
        QFETCH(QStringList, expected);
        QWidget parent;
        parent.resize(200, 200);
        QStringList log;
        QWidget *w = make(kind, &parent, log);
        w->setGeometry(10, 10, 50, 40);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // A press the control does not take would reach the parent panel: it must be taken.
        bool parentGotPress = false;
        // Qt passes a mouse press that a child ignores on to the parent, where this filter sees
        // it. It returns false, so it watches without stopping the event. The flag pointer is set
        // before the filter is installed.
        struct Spy : QObject {
            bool *flag;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress)
                    *flag = true;
                return false;
            }
        } spy;
        spy.flag = &parentGotPress;
        parent.installEventFilter(&spy);

        const auto b = Qt::MouseButton(button);
        // Through the real pointer path, so the grab keeps a release outside on the control.
        QTest::mousePress(w, b, Qt::NoModifier, w->rect().center());
        // The control is 50 wide, so the outside point is (80,5) in its own coordinates: 30 pixels
        // past its right edge but still over the 200 pixel wide parent.
        QTest::mouseRelease(w, b, Qt::NoModifier, releaseInside ? w->rect().center() : QPoint(w->width() + 30, 5));
        QCOMPARE(log, expected);
        QVERIFY2(!parentGotPress, "the press went on to the parent");
    }

    void aFailingHandlerIsReportedOnceAndTheProgramGoesOn()
    {
        // Created before the click so that it is in place to collect the reason and caption when
        // the handler fails.
        RecordingErrors errors;
        AppTitle::set(QStringLiteral("QARVEL title"));
        QWidget parent;
        auto *label = new Label(&parent, QStringLiteral("l"));
        label->resize(40, 40);
        QStringList steps;
        // An exception must not travel through Qt's signal delivery, so guard catches it around
        // the handler and turns it into a report. The failure is thrown between two steps to show
        // where the handler stops.
        connect(label, &Label::clicked, &parent, guard([&] {
                    steps << QStringLiteral("before");
                    throw HandlerFailure(QStringLiteral("Cannot open file \"IMAGE\\X.JPG\""));
                    steps << QStringLiteral("after");
                }));
        // A Label emits clicked before released, so this handler runs after the failing one within
        // the same mouse click.
        connect(label, &Label::released, &parent, guard([&] { steps << QStringLiteral("release handler"); }));
        Mouse::click(label);
        QCOMPARE(errors.reasons, QStringList{QStringLiteral("Cannot open file \"IMAGE\\X.JPG\"")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("QARVEL title")});
        // The steps before the failure stand, the rest of that handler is skipped, later handlers run.
        QCOMPARE(steps, (QStringList{QStringLiteral("before"), QStringLiteral("release handler")}));
        Mouse::click(label);
        // A second failure is reported again: the handler stays connected, and one report does not
        // silence the next.
        QCOMPARE(errors.reasons.size(), 2);
    }

    void pictureBoxPlacement_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("expected");
        // a 200 x 100 picture
        QTest::newRow("own size, top-left, cut at the bottom") << false << false << false << QSize(70, 40) << QRect(0, 0, 200, 100);
        QTest::newRow("stretched") << true << false << false << QSize(447, 315) << QRect(0, 0, 447, 315);
        // The picture fits the box at scale min(400/200, 100/100) = 1 and stays 200 by 100;
        // centring puts it at x (400 - 200) / 2 = 100.
        QTest::newRow("proportional centred, wide box") << false << true << true << QSize(400, 100) << QRect(100, 0, 200, 100);
        // The scale is min(447/200, 313/100) = 2.235. The height 223.5 is cut to 223, and y
        // becomes (313 - 223) / 2 = 45. With stretch and proportional both set, the proportions
        // are kept.
        QTest::newRow("proportional centred, enlarged") << true << true << true << QSize(447, 313) << QRect(0, 45, 447, 223);
        // A picture larger than its box gets a negative offset, (64 - 200) / 2 = -68 and (64 -
        // 100) / 2 = -18, so its middle is what shows.
        QTest::newRow("unscaled centred") << false << false << true << QSize(64, 64) << QRect(-68, -18, 200, 100);
    }

    void pictureBoxPlacement()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QSize, box);
        QFETCH(QRect, expected);
        PictureBox p(nullptr, QStringLiteral("p"));
        p.resize(box);
        p.setStretch(stretch);
        p.setProportional(proportional);
        p.setCenter(center);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::red);
        p.setPicture(img);
        // The rectangle is worked out from the box, the flags and the picture size, so the box is
        // never shown or drawn.
        QCOMPARE(p.pictureRect(), expected);
    }

    // A chosen button must be told from the others at a glance: its face filled, its caption
    // readable on the fill, a picture button framed. Pixels are counted on the real drawing.
    void downLook_data()
    {
        QTest::addColumn<int>("kind"); // 0 centred caption, 1 left caption, 2 picture
        QTest::addColumn<bool>("withLook");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("captionColor"); // expected caption colour, -1 for a picture
        // A row with 0.0 in both columns demands that not one pixel has the fill colour.
        QTest::addColumn<double>("minFill");   // share of the face in the fill colour, at least
        QTest::addColumn<double>("maxFill");   // and at most
        // In hexadecimal this is 0x8C5032. A BgrColor keeps red in its lowest byte, so it stands
        // for QColor(50, 80, 140).
        constexpr int kCaption = 9195570;
        constexpr int kWhite = 16777215;
        QTest::newRow("centred, chosen") << 0 << true << true << kWhite << 0.5 << 1.0;
        QTest::newRow("centred, not chosen") << 0 << true << false << kCaption << 0.0 << 0.0;
        QTest::newRow("left, chosen") << 1 << true << true << kWhite << 0.5 << 1.0;
        QTest::newRow("left, not chosen") << 1 << true << false << kCaption << 0.0 << 0.0;
        // The lower bound asks for a frame that can be seen, the upper one keeps the fill from
        // covering the picture.
        QTest::newRow("picture, chosen, framed not covered") << 2 << true << true << -1 << 0.1 << 0.5;
        QTest::newRow("picture, not chosen") << 2 << true << false << -1 << 0.0 << 0.0;
        QTest::newRow("chosen without a down look") << 0 << false << true << kCaption << 0.0 << 0.0;
    }
    void downLook()
    {
        QFETCH(int, kind);
        QFETCH(bool, withLook);
        QFETCH(bool, checked);
        QFETCH(int, captionColor);
        QFETCH(double, minFill);
        QFETCH(double, maxFill);
        // Must be the same colour as Colors::MidBlue, which setDownLook gets below. Pixels are
        // counted on an exact match, so a change to one without the other makes the chosen rows
        // fail.
        const QColor fill(62, 102, 171);
        PictureButton b(nullptr, QStringLiteral("b"));
        b.setCheckable(true);
        if (kind == 2) {
            QImage glyph(92, 50, QImage::Format_RGB32);
            // The green is far from the fill colour, so pixels of the picture are never counted as
            // fill.
            glyph.fill(QColor(0, 200, 0));
            b.setGlyph(glyph);
            b.resize(92, 50);
        } else {
            // Wide bold letters give many solid pixels. Those on the smoothed edges are blends of
            // two colours and are not counted.
            b.setCaption(QStringLiteral("WWW"), QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold), Colors::DarkBlue,
                         kind == 1 ? Qt::AlignLeft : Qt::AlignCenter);
            b.resize(60, 40);
        }
        if (withLook)
            b.setDownLook(Colors::MidBlue, kind == 2 ? std::nullopt : std::optional<BgrColor>(Colors::White));
        b.setChecked(checked);
        QCOMPARE(b.showsDownLook(), withLook && checked);
        const QImage shot = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int filled = 0;
        int caption = 0;
        // An invalid colour marks the picture rows; it switches off both the caption count and the
        // check on it.
        const QColor expectedCaption = captionColor < 0 ? QColor() : bgr(BgrColor(quint32(captionColor)));
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                filled += c == fill;
                caption += expectedCaption.isValid() && c == expectedCaption;
            }
        // The share is taken over the whole button: at 60 by 40 that is 2400 pixels, so a chosen
        // caption button needs at least 1200 in the fill colour.
        const double share = double(filled) / (shot.width() * shot.height());
        QVERIFY2(share >= minFill && share <= maxFill, qPrintable(QStringLiteral("fill share %1").arg(share)));
        if (expectedCaption.isValid())
            QVERIFY2(caption > 20, qPrintable(QStringLiteral("%1 caption pixels").arg(caption)));
        if (kind == 2) // the picture still shows in the middle
            QCOMPARE(QColor(shot.pixel(46, 25)), QColor(0, 200, 0));
    }

    // A face is drawn at its own size, centred: a picture with one-pixel detail comes out pixel
    // for pixel, not resampled into the style's margins; one larger than its button shows its middle.
    void faceDrawnAtItsOwnSize_data()
    {
        QTest::addColumn<QSize>("button");
        QTest::newRow("face as large as its button") << QSize(96, 96);
        QTest::newRow("face inside a larger button") << QSize(100, 100);
        QTest::newRow("a wide face on a taller button") << QSize(92, 68);
        QTest::newRow("a face larger than its button") << QSize(64, 64);
    }
    void faceDrawnAtItsOwnSize()
    {
        QFETCH(QSize, button);
        // The width of 92 selects the wide face, so a new row with that width gets the 92 by 50
        // face too.
        const QSize faceSize = button.width() == 92 ? QSize(92, 50) : QSize(96, 96);
        QImage face(faceSize, QImage::Format_RGB32);
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                face.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 40) : qRgb(255, 255, 255));
        PictureButton b(nullptr, QStringLiteral("b"));
        b.setFlat(true);
        b.setGlyph(face);
        b.resize(button);
        const QImage shot = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Half the difference in size: +2 on the 100 button, 0 and 9 for the wide face on 92 by
        // 68, and -16 for the 96 face on the 64 button.
        const QPoint at((button.width() - faceSize.width()) / 2, (button.height() - faceSize.height()) / 2);
        // Cuts the face to what the button can show. On the 64 button the shown part is (0,0) to
        // 64 by 64, and moving it by -at compares it with the face from (16,16), its middle.
        const QRect shown = QRect(at, faceSize) & b.rect();
        QCOMPARE(shot.copy(shown), face.copy(shown.translated(-at)));
    }

    // The edges are drawn on the panel's own last pixel column and row, where QRect's right()
    // and bottom() already lie; a sunken border is dark at the top left and light at the bottom
    // right.
    void panelEdgesReachTheLastPixel_data()
    {
        QTest::addColumn<bool>("sunken");
        QTest::newRow("framed edge") << false;
        QTest::newRow("sunken border") << true;
    }
    void panelEdgesReachTheLastPixel()
    {
        QFETCH(bool, sunken);
        QWidget parent;
        auto *panel = new Panel(&parent, QStringLiteral("p"), BgrColor{0xFF0000}); // pure blue fill
        panel->setGeometry(0, 0, 40, 30);
        panel->setFramedEdge(Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
        // The framed edge is already set on all four sides, and the expected colours below are
        // those of the sunken border, so the border has to win on the outer pixels.
        if (sunken)
            panel->setSunkenBorder();
        const QImage img = panel->grab().toImage();
        const QColor fill(0, 0, 255);
        // The middle of the right, bottom, left and top edges. On a panel 40 by 30 the last column
        // is 39 and the last row 29; an edge drawn one pixel further out would be clipped and
        // leave the fill here.
        for (QPoint p : {QPoint(39, 15), QPoint(20, 29), QPoint(0, 15), QPoint(20, 0)})
            QVERIFY2(img.pixelColor(p) != fill, qPrintable(QStringLiteral("no edge at %1,%2").arg(p.x()).arg(p.y())));
        // The middle must keep the fill, or a panel painted over completely would pass the edge
        // checks.
        QCOMPARE(img.pixelColor(20, 15), fill);
        if (sunken) {
            // The border is two pixels deep. Row 15 is sampled from the outside in: mid grey at x
            // 0 and dark grey at x 1 on the left, white at x 39 and light grey at x 38 on the
            // right.
            QCOMPARE(img.pixelColor(0, 15), QColor(128, 128, 128));
            QCOMPARE(img.pixelColor(39, 15), QColor(255, 255, 255));
            QCOMPARE(img.pixelColor(1, 15), QColor(64, 64, 64));
            QCOMPARE(img.pixelColor(38, 15), QColor(212, 208, 200));
        }
    }

    // A centred line keeps a row free above and below its ink in boxes just taller than the
    // font, where the marks above capitals and "|" reach past the font's ascent or descent and
    // a text of plain letters and digits does not.
    void labelInkKeepsClearOfItsEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("capital with a breve") << QStringLiteral("Ğ");
        QTest::newRow("capital with a dot") << QStringLiteral("İ");
        QTest::newRow("bar") << QStringLiteral("12|58");
        QTest::newRow("clock") << QStringLiteral("12:58:54 PM");
    }
    void labelInkKeepsClearOfItsEdges()
    {
        QFETCH(QString, text);
        const QFont font = tahoma(40, true);
        const int tall = QFontMetrics(font).height();
        // Nine heights, from exactly the font height up to 8 pixels more, cover odd and even
        // amounts of spare room, so rounding in the centring is tested both ways.
        for (int height = tall; height <= tall + 8; ++height) {
            Label l(nullptr, QStringLiteral("l"), text);
            l.setFont(font);
            // Black on white makes even a faintly smoothed pixel differ from the background, so
            // the exact comparison with white finds any ink.
            l.setTextColor(Colors::Black);
            l.setBackground(Colors::White);
            l.resize(300, height);
            const QImage img = l.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Row 0 and row height - 1 are the outermost ones; a mark that touches either has no
            // free row left on that side.
            for (const int y : {0, height - 1})
                for (int x = 0; x < img.width(); ++x)
                    QVERIFY2(img.pixel(x, y) == qRgb(255, 255, 255),
                             qPrintable(QStringLiteral("ink on row %1 of a box %2 tall").arg(y).arg(height)));
        }
    }
};

// Widgets cannot be made without a QApplication, which this macro sets up before it runs the
// tests.
QTEST_MAIN(TstControls)
#include "tst_controls.moc"
