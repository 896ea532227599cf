#include "app/launcher.h"
#include "frame/app_events.h"
#include "content/colors.h"
#include "content/maker.h"
#include "controls/fonts.h"
#include "controls/accessible.h"
#include "controls/guard.h"
#include "controls/panel.h"
#include "controls/picture_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QToolTip>
#include <optional>

namespace {

struct LauncherButton {
    const char *name;
    int left;
    const char *hint;
    int glyph;                       // index in the launcher's picture list
    std::optional<Section> opens;    // none: the switch-off button
    std::array<Section, 6> closes;   // closed in this order before the section is shown
};

using S = Section;
constexpr std::array<LauncherButton, 7> kButtons{{
    {"SpeedButtonTAFEL", 8, " A B C ", 0, S::Tafel, {S::Zahlen, S::Vaxt, S::Info, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonELYAZMA", 116, "əlyazma", 6, S::ElYazma, {S::Tafel, S::Vaxt, S::Zahlen, S::Info, S::Tuelke, S::Cap}},
    {"SpeedButtonZAHLEN", 224, " 1 2 3 ", 1, S::Zahlen, {S::Vaxt, S::Tafel, S::Info, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonVaxt", 332, " vaxt", 2, S::Vaxt, {S::Tafel, S::ElYazma, S::Zahlen, S::Info, S::Tuelke, S::Cap}},
    {"SpeedButtonTULKU", 440, " tülkü, tülkü, tünbəki", 3, S::Tuelke, {S::Tafel, S::Vaxt, S::Zahlen, S::Info, S::ElYazma, S::Cap}},
    {"SpeedButtonINFO", 548, "info", 4, S::Info, {S::Zahlen, S::Tafel, S::Vaxt, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonEND", 656, "söndür", 5, std::nullopt, {}},
}};
static_assert(kButtons.size() == 7, "seven launcher buttons");

constexpr int HintColor = 10289151;

} // namespace

THauptform::THauptform(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QString::fromUtf8(caption));
    setWindowIcon(windowIconFor(true));
    setFont(tahoma(11));
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    move(269, Top);
    setProperty(EscapeClosesProperty, true);

    m_panel = new Panel(this, QStringLiteral("PanelHauptbuttons"), 32768);
    m_panel->setGeometry(2, 3, 760, 112);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto *b = new PictureButton(m_panel, QString::fromLatin1(kButtons[i].name));
        b->setGeometry(kButtons[i].left, 6, 100, 100);
        b->setFlat(true);
        b->setIconSize(QSize(96, 96));
        b->setToolTip(QString::fromUtf8(kButtons[i].hint));
        b->setAccessibleDescription(kButtons[i].opens ? QStringLiteral("Bölməni aç") : QStringLiteral("Proqramı bağla"));
        m_buttons[i] = b;
        if (kButtons[i].opens)
            connect(b, &PictureButton::clicked, this, guard([this, i] { sectionButtonClick(i); }));
        else
            connect(b, &PictureButton::clicked, this, guard([this] { SpeedButtonENDClick(); }));
    }
}

THauptform::~THauptform()
{
    // The buttons go first, in table order.
    for (PictureButton *&b : m_buttons) {
        delete b;
        b = nullptr;
    }
}

void THauptform::FormCreate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    move(leftFor(screen ? screen->geometry().width() : 1024), Top);
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        m_buttons[i]->setGlyph(QStringLiteral(":/launcher/face%1.png").arg(kButtons[i].glyph),
                               PictureButton::Decode::Ahead); // on screen from the start
    AppTitle::set(QString::fromUtf8(caption));
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, bgr(HintColor));
    tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tip);
    AppEvents::install();
    nameControls(this);
}

void THauptform::sectionButtonClick(std::size_t row)
{
    const LauncherButton &b = kButtons[row];
    for (Section s : b.closes)
        if (SectionWindow *w = sectionWindow(s))
            w->closeSection();
    SectionWindow *target = sectionWindow(*b.opens);
    if (!target)
        return;
    target->showSection();
    target->openingStep();
}

void THauptform::SpeedButtonENDClick()
{
    close();
}

void THauptform::closeEvent(QCloseEvent *e)
{
    showMinimized();
    e->accept();
    QCoreApplication::quit();
}
