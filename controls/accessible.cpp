// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible.h"
#include "controls/label.h"
#include "controls/mouse_control.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/text_line.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QColor>
#include <QFontMetrics>
#include <QHash>

#include <cmath>

namespace {

// The month calendar's and the tool bar's own buttons carry no text a screen reader can say.
const QHash<QString, std::pair<const char *, const char *>> &builtInControls()
{
    // Built once, on the first call. The keys are object names, compared exactly. The texts are
    // UTF-8 bytes, so nameControls has to read them with QString::fromUtf8, or letters such as ə
    // and ı would come out garbled.
    static const QHash<QString, std::pair<const char *, const char *>> names{
        {QStringLiteral("qt_calendar_prevmonth"), {"əvvəlki ay", "Əvvəlki ayı göstər"}},
        {QStringLiteral("qt_calendar_nextmonth"), {"növbəti ay", "Növbəti ayı göstər"}},
        {QStringLiteral("qt_calendar_monthbutton"), {"ay", "Ayı seç"}},
        {QStringLiteral("qt_calendar_yearbutton"), {"il", "İli seç"}},
        {QStringLiteral("qt_calendar_yearedit"), {"il", "İli yaz"}},
        {QStringLiteral("qt_toolbar_ext_button"), {"daha çox", "Yerə sığmayan düymələri göstər"}},
    };
    return names;
}

// A caption of arrows or signs only ("◀", "+") says nothing read aloud; the hint says more.
bool saysSomething(const QString &caption)
{
    // One letter or digit is enough: "Səhifə 2" passes, while "◀", "+" and an empty caption do
    // not.
    for (const QChar c : caption)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// Texts, labels and text lines alike: what they read is what they show now.
QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const Label *>(w))
        return label->text();
    if (auto *line = qobject_cast<const TextLine *>(w))
        return line->text();
    // Any other widget gives an empty string, so a pressable picture or shape gets no name from
    // here.
    return QString();
}

// A section window or the launcher: a frame named by its title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// A picture button: a push button, or a radio button in an exclusive group; pressing it clicks it.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton *b) : QAccessibleWidget(b, QAccessible::Button)
    {
        // Lets Qt report the objects connected to this signal as controlled by the button.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::Role role() const override
    {
        if (!button()->isCheckable())
            return QAccessible::Button;
        const QButtonGroup *group = button()->group();
        // The conditional binds last, so either kind of exclusiveness makes a radio button. A
        // checkable button with no exclusive group and no autoExclusive is a check box.
        return (group && group->exclusive()) || button()->autoExclusive() ? QAccessible::RadioButton
                                                                          : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        // Starts from Qt's own state, which already covers focus and the disabled flag, and adds
        // only what a button knows.
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // A name that was set wins over the caption. Simplifying turns line breaks and runs of
        // spaces into single spaces.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        // The enabled test is repeated because a client may ask for an action that actionNames did
        // not offer.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // This only reports the key to the screen reader; it binds nothing.
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }
};

// A label, picture box or shape that can be pressed: a push button, or a link to its address.
class PressableAccessible : public QAccessibleWidget {
public:
    // The role is settled here, when the interface is made, whereas text() reads the address
    // afresh at each call. The address has to be set before that for the role to be Link.
    explicit PressableAccessible(MouseControl *c)
        : QAccessibleWidget(c, c->linkAddress().isEmpty() ? QAccessible::Button : QAccessible::Link)
    {
    }
    MouseControl *control() const { return static_cast<MouseControl *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The shown text serves only while no accessible name is set. nameControls sets one from
        // the hint, so a pressable label with a hint is named by the hint, and one without a hint
        // by its own text.
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return shownText(control()).simplified();
        // The address takes the place of any accessible description, so the listener hears where
        // the link leads.
        if (t == QAccessible::Description && !control()->linkAddress().isEmpty())
            return control()->linkAddress();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            control()->press();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }
};

// A label or a text line that only shows: its name and its text are what it shows now, and its
// hint ("tarix", "saat") says what that is.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    // The object has two bases, and Qt takes the result as a bare void pointer. The cast moves the
    // pointer to the text interface part; returning plain "this" would give the wrong address.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // An accessible name set on the widget is ignored here, so the name cannot lag behind the
        // text. Value keeps the original spacing, which the offsets below count in.
        case QAccessible::Name: return shownText(widget()).simplified();
        case QAccessible::Value: return shownText(widget());
        case QAccessible::Description: {
            const QString d = widget()->accessibleDescription();
            // nameControls passes over labels that only show, so this fallback is how their hint
            // reaches the screen reader.
            return d.isEmpty() ? widget()->toolTip() : d;
        }
        default: return QAccessibleWidget::text(t);
        }
    }

    // QAccessibleTextInterface: one line, nothing selectable, no caret.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        // Out-of-range offsets are clamped and a negative end means the end of the text. With
        // "saat", (-3, -1) gives "saat", (2, 9) gives "at" and (6, 9) gives an empty string.
        const QString all = shownText(widget());
        if (start < 0)
            start = 0;
        if (end < 0 || end > all.size())
            end = int(all.size());
        return start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return int(shownText(widget()).size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = shownText(widget());
        const QFontMetrics m(widget()->font());
        // Worked out for a single line centred in the widget. With a width of 100, a text 40 wide
        // and a first character 8 wide, offset 0 starts at 30 and offset 1 at 38.
        const int left = (widget()->width() - m.horizontalAdvance(all)) / 2 + m.horizontalAdvance(all.left(offset));
        const QRect r(left, (widget()->height() - m.height()) / 2, m.horizontalAdvance(all.mid(offset, 1)), m.height());
        // Accessibility clients expect screen coordinates, not the widget's own.
        return QRect(widget()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return QString();
    }
};

// The page of a document pane: a document, read page by page, that the arrows scroll.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Document) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("səhifə");
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return QStringLiteral("Vərəqin səhifəsi; oxlarla sürüşdürün");
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this with the object's own class name and, after each null, with the next base class
// up. That is how the "MouseControl" branch also receives its subclasses, and why null means "go
// on looking" and not "no interface".
QAccessibleInterface *factory(const QString &classname, QObject *object)
{
    // The static_cast below is valid only for widgets; other objects are left to Qt.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (classname == QLatin1String("PictureButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w));
    if (classname == QLatin1String("TextLine"))
        return new TextAccessible(w);
    if (classname == QLatin1String("PageView"))
        return new PageAccessible(w);
    if (classname == QLatin1String("MouseControl")) {
        auto *c = static_cast<MouseControl *>(w);
        // This has to come before the kinds below: a pressable label must be a button or a link,
        // not static text.
        if (c->isPressable())
            return new PressableAccessible(c);
        if (qobject_cast<Label *>(c))
            return new TextAccessible(c);
        if (qobject_cast<PictureBox *>(c))
            return new QAccessibleWidget(c, QAccessible::Graphic);
        if (qobject_cast<Panel *>(c))
            return new QAccessibleWidget(c, QAccessible::Pane); // a group of controls, named by its hint
        return nullptr; // panels and shapes: Qt's own plain widget
    }
    // A top-level window of the program's own (the launcher, the sections); dialogs and Qt's own
    // windows have their own classes and never get here.
    if (classname == QLatin1String("QWidget") && w->isWindow())
        return new WindowAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static's initializer runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Call this once the control shows the new text: a client that hears of the name change may ask
// for the name at once, and TextAccessible answers with what is shown then.
void announceTextChange(QWidget *control, const QString &before, const QString &after)
{
    if (!QAccessible::isActive())
        return;
    // Reported as a replacement of the whole text from offset 0, not as the smallest difference.
    QAccessibleTextUpdateEvent text(control, 0, before, after);
    QAccessible::updateAccessibility(&text);
    // For a control that is named by its text, new text is also a new name, so both events are
    // sent.
    QAccessibleEvent name(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

// The contrast ratio of WCAG, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 +
// 0.05). Alpha is not taken into account.
double contrastRatio(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light: a channel of
        // 0.5 becomes about 0.21. The three weights below add up to 1, so white has luminance 1.
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant, and the 0.05
    // keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void nameControls(QWidget *root)
{
    // Finds descendants at every depth but not root itself. Captions and hints are copied as they
    // stand now, so set them before the call; a later change of hint does not reach the names.
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Looked up before the class tests, because a built-in control need not be a button. Its
        // texts are written over whatever was set, unlike those of the other controls below.
        const auto builtIn = builtInControls().constFind(w->objectName());
        if (builtIn != builtInControls().cend()) {
            w->setAccessibleName(QString::fromUtf8(builtIn->first));
            w->setAccessibleDescription(QString::fromUtf8(builtIn->second));
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *control = qobject_cast<MouseControl *>(w);
        if (!button && !control)
            continue;
        // A label that only shows is read by what it shows; its hint is its description.
        if (control && !control->isPressable() && qobject_cast<Label *>(control))
            continue;
        const QString hint = w->toolTip().simplified();
        if (w->accessibleName().isEmpty()) {
            const QString caption = button ? button->text().simplified() : QString();
            // The condition is the whole "or". "◀" with the hint "geri" is named "geri"; "+"
            // without a hint stays "+". A MouseControl has no caption here, so it takes its hint
            // or stays unnamed.
            w->setAccessibleName(saysSomething(caption) || hint.isEmpty() ? caption : hint);
        }
        // A hint that has just become the name is not repeated as the description, or it would be
        // read out twice.
        if (w->accessibleDescription().isEmpty() && hint != w->accessibleName())
            w->setAccessibleDescription(hint);
    }
}
