#include "sections/numbers/zahlen.h"

const SectionLook TForm_Zahlen::look{"Form_Zahlen", "1 2 3 . . .", 42, "PanelZahlen", 900, 741, 11232830, false, true,
                              Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_Zahlen::TForm_Zahlen(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_Zahlen::FormCreate() {}
