#include "sections/rhyme/tuelke.h"

const SectionLook TForm_Tuelke::look{"Form_Tuelke", "Tülkü", 42, "PanelTUELKE", 900, 741, 10066176, true, true,
                              Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_Tuelke::TForm_Tuelke(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_Tuelke::FormCreate() {}
