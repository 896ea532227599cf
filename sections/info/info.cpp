#include "sections/info/info.h"

const SectionLook TForm_Info::look{"Form_Info", "İnfo", 42, "PanelInfo", 900, 741, 9195570, false, true,
                              Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_Info::TForm_Info(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_Info::FormCreate() {}
