#include "sections/board/tafel.h"

const SectionLook TForm_Tafel::look{"Form_Tafel", "ABC lövhə", 40, "PanelTAFEL", 899, 741, 16711680, false, false,
                              Qt::Edges({}), true, true};

TForm_Tafel::TForm_Tafel(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_Tafel::FormCreate() {}
