#pragma once
#include "app/frame/section_window.h"

class TForm_VAXT : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_VAXT(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
