// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: what Qt itself costs for a window like the board. The same size, and 32 labels
// with the letters in the program's font, so the font database is loaded and text is drawn as
// on the board; nothing else.
//   bench_bare_window                 one window, for the start-up figures
//   bench_bare_window --switch X,Y    two such windows at X,Y: a left click hides the one shown
//                                     and shows the other (a section switch's floor); a right
//                                     click writes its labels in the other case (a repaint's)
#include "content/catalogue.h"
#include "controls/fonts.h"
#include "frame/start_trace.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

class Floor : public QWidget {
public:
    Floor()
    {
        setObjectName(QStringLiteral("Bare"));
        setWindowTitle(QStringLiteral("Floor"));
        resize(900, 741);
        const QFont font = tahoma(49, true);
        int i = 0;
        for (const LetterEntry &letter : AlphabetCatalogue::all()) {
            auto *l = new QLabel(QString::fromUtf8(letter.tileCaption), this);
            l->setFont(font);
            l->setAlignment(Qt::AlignCenter);
            l->setGeometry(2 + 112 * (i % 8), 2 + 157 * (i / 8), 111, 59);
            m_labels.push_back(l);
            ++i;
        }
    }
    void pairWith(Floor *other) { m_other = other; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && m_other) {
            m_other->move(pos());
            m_other->show();
            hide();
        } else if (e->button() == Qt::RightButton) {
            m_lower = !m_lower;
            for (QLabel *l : m_labels)
                l->setText(m_lower ? l->text().toLower() : l->text().toUpper());
        }
    }

private:
    std::vector<QLabel *> m_labels;
    Floor *m_other = nullptr;
    bool m_lower = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installStartTrace({QStringLiteral("Bare")});
    Floor w;
    std::unique_ptr<Floor> second; // built only for the switch, so the start-up floor stays bare
    if (argc > 2 && QByteArray(argv[1]) == "--switch") {
        const QList<QByteArray> at = QByteArray(argv[2]).split(',');
        w.move(at.value(0).toInt(), at.value(1).toInt());
        second = std::make_unique<Floor>();
        w.pairWith(second.get());
        second->pairWith(&w);
    }
    w.show();
    return app.exec();
}
