#pragma once
#include "app/frame/section_window.h"

class TForm_Tuelke : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Tuelke(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
