#pragma once
#include "app/frame/section_window.h"

class TForm_Zahlen : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Zahlen(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
