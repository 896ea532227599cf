#pragma once
#include "app/frame/section_window.h"

class TForm_Info : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Info(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
