#include "sections/handwriting/elyazma.h"

const SectionLook TForm_ElYazma::look{"Form_ElYazma", "Əlyazma", 42, "PanelSamit", 900, 741, 9195570, false, false,
                              Qt::Edges({}), true, false};

TForm_ElYazma::TForm_ElYazma(QWidget *parent) : SectionWindow(look, parent) {}

void TForm_ElYazma::FormCreate() {}
