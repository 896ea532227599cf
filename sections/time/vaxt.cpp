#include "sections/time/vaxt.h"

const SectionLook TForm_VAXT::look{"Form_VAXT", "Vaxt", 42, "PanelIl", 900, 741, 8421376, false, true,
                              Qt::Edges(Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_VAXT::TForm_VAXT(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_VAXT::FormCreate() {}
