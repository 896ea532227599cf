#pragma once
#include "app/frame/section_window.h"

class TForm_ElYazma : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_ElYazma(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
