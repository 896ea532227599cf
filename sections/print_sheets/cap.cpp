#include "sections/print_sheets/cap.h"

const SectionLook TForm_Cap::look{"Form_Cap", "Çap", 42, "PanelCap", 900, 741, 11232830, true, true,
                              Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_Cap::TForm_Cap(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_Cap::FormCreate() {}
